// The grammar of package names that the package managers' command lines carry unquoted.
#include "installer/configurators/PackageNames.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

bool allOf(const std::string& text, const char* extra) {
    return std::all_of(text.begin(), text.end(), [extra](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr(extra, c) != nullptr;
    });
}

}  // namespace

bool isPackageNameText(const std::string& text) {
    return !text.empty() && text[0] != '-' && allOf(text, "+._:~-");
}

bool isRepositoryIdText(const std::string& text) {
    return !text.empty() && text[0] != '-' && text != "." && text != ".." && allOf(text, "._-");
}
