#pragma once

#include <string>

/// Checks of values read from catalogue files and the extension feed that
/// later become file names, command arguments or lines of package-manager
/// configuration. Each answers whether the value is acceptable; the readers
/// turn a refusal into their reading error, naming the file and place.

/// No byte below 0x20 and no DEL: the value can be one line of apt or yum
/// configuration (line feeds are control characters too).
bool hasNoControlCharacters(const std::string& text);

/// A non-empty id of letters, digits, ".", "_" and "-", other than "." and
/// ".." (product and repository ids, which become file names and
/// configuration keys).
bool isSafeId(const std::string& id);

/// [A-Za-z0-9][A-Za-z0-9._-]*: the code of an extension.
bool isExtensionCode(const std::string& code);

/// A non-empty version or release text of [A-Za-z0-9._+~:-].
bool isPackageVersionText(const std::string& text);

/// "http://" or "https://" (ASCII case ignored) followed by at least one
/// character, with no blank or control character anywhere.
bool isDownloadAddress(const std::string& url);
