#pragma once

#include <string>
#include <vector>

class Connection;

/// Runs the CGI program at path for the connection's request (CGI/1.1): its
/// standard input gets the request body, its output (headers, blank line,
/// body) becomes the response, with the status from its "Status" header, 302
/// with a "Location", else 200. The program runs in its own folder and
/// process group; it is stopped (SIGTERM, then SIGKILL) and reaped when the
/// connection ends before it has.
void startCgiProgram(Connection& connection, const std::string& path);

/// The environment of a CGI program for the connection's request: the fixed
/// variables, then one HTTP_ variable per request header. Headers whose
/// names are not plain tokens, and "Proxy" (which programs would take for
/// their proxy setting), are left out.
std::vector<std::string> cgiEnvironment(const Connection& connection, const std::string& path);
