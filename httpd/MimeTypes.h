#pragma once

#include <string>
#include <vector>

/// The MIME type of a file path: the operator's items ("ending=type") first,
/// in their order, then the built-in table, else "text/plain". Endings
/// compare case-insensitively after a ".".
std::string mimeTypeOf(const std::string& path, const std::vector<std::string>& extra);

/// Whether path ends in "." and one of the endings (case-insensitive), the
/// ending being shorter than the path.
bool hasEnding(const std::string& path, const std::vector<std::string>& endings);
