#pragma once

#include <istream>
#include <string>

/// The NAME = VALUE line grammar that the rc file, the saved settings file
/// (options.ini) and the value of the set-option form share.
///
/// A line: optional white space; a name; optional white space; "="; optional
/// white space; a value of one or more words; an optional "#" comment. Lines
/// that are empty after their leading white space, or begin with "#", hold
/// no setting. The value's words keep the white space between them as it
/// was, white space after the last word goes. An unquoted word runs to the
/// next white space or "#" (a double quote inside it is an ordinary
/// character); a word that begins with a double quote runs to the next
/// unescaped double quote, holding white space and "#" as they are, with a
/// backslash taking the next character as it is, except that a backslash,
/// "x" and two hexadecimal digits stand for that byte (the form that
/// escape_quoted writes). A quoted word may be followed directly by more
/// characters of the same value. An empty value needs a pair of quotes.
///
/// Failures are error exceptions with the system's message keys: a name that
/// does not begin as the rule asks "err_rc_param" (2, 1, 1, 2, completed with
/// the line's first word); a name and nothing else "err_rc_line"; a name not
/// followed by "=" "err_rc_eqsign"; nothing after "=" "err_rc_value" (the
/// three filled with the line); a quoted word that the line ends in
/// "err_noquote_closed" error::unclassified(REPEAT_USELESS, STATE_STABLE, SUPPORT_UNSET). A line
/// whose value may be secret is never shown whole in an error: it is cut after its name.
class RcLine {
  public:
    /// Which names the line may carry.
    enum NameRule {
        /// Option keys: a letter, then letters, digits and "_".
        OPTION_KEY,
        /// Setting ids as the settings writer writes them: letters, digits,
        /// "_" and "-", in any order.
        SETTING_ID,
    };
    /// Whether the value of a line with this name may be a secret.
    typedef bool (*SecretName)(const std::string& name);

    /// secret_name null: values count as secrets for SETTING_ID names (their
    /// types are known only later) and never for OPTION_KEY names.
    explicit RcLine(NameRule rule, SecretName secret_name = nullptr);

    /// Parses one line, given without its line feed. True with the name and
    /// value for a setting line; false, with both emptied, for a line that
    /// holds none. Throws as described above.
    bool parse(const std::string& line, std::string& name, std::string& value) const;

    /// Reads lines (to a line feed each) until one holds a setting; true
    /// with its name and value, false at the end of the stream (both then
    /// empty). line_number counts the lines read.
    bool read(std::istream& in, std::string& name, std::string& value, int& line_number) const;

    /// Whether the value of name counts as secret under this grammar.
    bool isSecret(const std::string& name) const;

  private:
    bool startsName(char c) const;
    bool continuesName(char c) const;

    NameRule rule_;
    SecretName secret_name_;
};
