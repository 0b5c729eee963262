#pragma once

#include <string>

class Connection;

/// Serves a request from the file system at the connection's file path:
/// finds the file (and the path info behind it), answers directories with
/// a redirect, an index file or a listing, starts CGI programs and include
/// pages, and sends plain files with conditional and range answers. Nothing
/// is served whose real path (symbolic links followed) lies outside the
/// root or the alias folders.
void serveFileSystem(Connection& connection);

/// The URI path percent-encoded for a Location header or a link (each
/// segment encoded, the "/" between them kept).
std::string encodeUriPath(const std::string& path);
/// The text escaped for HTML.
std::string escapeHtml(const std::string& text);
