#pragma once

#include <string>

/// A package name as the package managers' command lines may carry it
/// unquoted: letters, digits and "+._:~-", not beginning with "-".
bool isPackageNameText(const std::string& text);

/// A repository or product id: letters, digits and "._-", neither "." nor
/// ".." and not beginning with "-" (it also names files).
bool isRepositoryIdText(const std::string& text);
