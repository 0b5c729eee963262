#pragma once

#include <string>
#include <vector>

class Options;

/// The rc file ".deckwrightrc": NAME = VALUE lines (RcLine, option-key
/// names) in which an administrator sets defaults for every run.
///
/// It is looked for in the configuration directory (XDG_CONFIG_HOME, or the
/// home directory's .config), then in the home directory. It is read only
/// when nobody but root and the effective user can have written it
/// (TrustedFile); otherwise a warning names it and why it is skipped.
///
/// Keys are upper case. Values marked yes/no take "yes", "YES", "no" or
/// "NO". Ten retired keys are accepted and ignored, unknown keys are logged
/// as errors; neither stops the reading. A later line with the same key
/// overrides an earlier one.
class RcFile {
  public:
    static const char* const kFileName;  ///< ".deckwrightrc"

    /// The candidate paths, in the order they are tried.
    static std::vector<std::string> candidates();
    /// The first candidate that exists and is no directory; empty when none.
    static std::string find();

    /// Finds the rc file and reads it into options; no rc file is no error.
    static void read(Options& options);
    /// Reads the rc file at path into options. Failures: an unreadable file
    /// "err_rcfile_open" error::system(); a grammar error, a bad yes/no value
    /// ("err_bool_val"), a bad number ("err_retry_arg", "err_param_invalid")
    /// or a notify address that is no plain mail address ("err_param_invalid")
    /// as an error whose first line names the file and the line.
    static void readFile(const std::string& path, Options& options);

    /// Applies one key and its value to options (the key table).
    static void apply(Options& options, const std::string& key, const std::string& value);

    /// Whether the key's value is a secret: the proxy password, and any key
    /// of no known option whose name holds "PASS" or "SECRET" in any case
    /// (a mistyped "PROXY_PASSWD"), which is never shown.
    static bool isSecretKey(const std::string& key);
};
