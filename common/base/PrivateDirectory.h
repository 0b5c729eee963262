#pragma once

#include <string>

/// Makes `path` a folder that only the effective user can enter, for files
/// that hold secrets or that the program runs: created with mode 0700 (its
/// missing parents 0755) when absent. An existing folder is opened without
/// following a symbolic link and checked on the opened descriptor: a link
/// (whatever it points to), anything but a folder, or a folder of another
/// user is refused, and nothing is changed; the mode of the program's own
/// folder is set to 0700 through the descriptor.
///
/// Returns the empty text on success, else the reason for the refusal or
/// the failure, for the caller's own error.
std::string make_private_directory(const std::string& path);
