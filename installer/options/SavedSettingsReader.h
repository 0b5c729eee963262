#pragma once

#include <map>
#include <string>

/// Reads the saved settings file (options.ini) that the settings manager
/// writes at the end of each run: sections "[" product id "]", each followed
/// by setting lines in the rc line grammar (RcLine) whose names are setting
/// ids as the writer writes them (letters, digits, "_" and "-"). White space
/// inside the brackets is dropped, the rest of a section line ignored; "#"
/// lines are comments. A "[" never closed ends the reading.
///
/// The file is read only when nobody but root and the effective user can
/// have written it (TrustedFile). Values may be passwords, so the log shows
/// setting names only; the settings manager logs the values it applies,
/// masking those of password settings.
class SavedSettingsReader {
  public:
    typedef std::map<std::string, std::map<std::string, std::string>> settings_t;

    /// Reads path into settings (a later line replaces an earlier value).
    /// A missing file is no error; an unreadable or untrusted one only logs
    /// a warning. Throws error for a grammar error of a line, and error::internal(REPEAT_USELESS,
    /// STATE_STABLE, SUPPORT_MAYBE) for a setting line before any section; the error's first line
    /// then names the file and the line.
    static void read(const std::string& path, settings_t& settings);

    /// read(), for the start of a run: a file that read() refuses is
    /// reported in the log and set aside as path + ".broken" (replacing an
    /// older one), so that this run goes on without saved answers and its
    /// save writes a fresh file. settings stay as they were then. Never
    /// throws error.
    static void readOrSetAside(const std::string& path, settings_t& settings);

    /// Reads the text of a saved settings file; where names the file in errors.
    static void readText(const std::string& text, const std::string& where, settings_t& settings);
};
