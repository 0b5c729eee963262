// Checks of values read from the catalogue and the extension feed that later become file
// names, command arguments or lines of the package managers' configuration.
#include "installer/catalogue/CatalogueValueChecks.h"

#include <cstddef>

namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isControl(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

/// Every character is alphanumeric or one of extra.
bool consistsOf(const std::string& text, const char* extra) {
    for (char c : text) {
        if (!isAsciiAlnum(c) && std::string(extra).find(c) == std::string::npos) return false;
    }
    return true;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// text begins with the lower-case prefix, ASCII case ignored.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (asciiLower(text[i]) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool hasNoControlCharacters(const std::string& text) {
    for (char c : text) {
        if (isControl(c)) return false;
    }
    return true;
}

bool isSafeId(const std::string& id) {
    // "." and ".." are made of allowed characters, but as file names they
    // name the folder itself and its parent.
    return !id.empty() && id != "." && id != ".." && consistsOf(id, "._-");
}

bool isExtensionCode(const std::string& code) {
    return !code.empty() && isAsciiAlnum(code[0]) && consistsOf(code, "._-");
}

bool isPackageVersionText(const std::string& text) {
    return !text.empty() && consistsOf(text, "._+~:-");
}

bool isDownloadAddress(const std::string& url) {
    std::size_t prefix = 0;
    if (startsWithNoCase(url, "http://"))
        prefix = 7;
    else if (startsWithNoCase(url, "https://"))
        prefix = 8;
    else
        return false;
    if (url.size() == prefix) return false;
    for (char c : url) {
        if (c == ' ' || isControl(c)) return false;
    }
    return true;
}
