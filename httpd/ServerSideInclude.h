#pragma once

#include <string>

class Connection;

/// Answers with the page at path, its include directives expanded:
/// "include" (file="..." beside the page's URI, virtual="..." below the
/// root, both kept inside it; or "..." as written), "exec" (a shell
/// command whose output takes the directive's place), and "if", "elif",
/// "else", "endif", "call" (no functions are registered, so conditions are
/// false and calls do nothing). At most five includes nest below the page.
/// The connection closes after the page.
void startServerSideInclude(Connection& connection, const std::string& path);
