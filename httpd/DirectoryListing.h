#pragma once

#include <string>

class Connection;

/// Answers with a listing of the folder at path: one row per entry but "."
/// and ".htpasswd", names escaped for HTML and links percent-encoded. The
/// length is not known, so the connection closes after it.
void startDirectoryListing(Connection& connection, const std::string& path);
