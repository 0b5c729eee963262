#pragma once

#include <string>

/// Where a command name leads, as the shell's "command -v" finds it, without
/// starting a shell: the first folder of PATH that holds an executable regular
/// file of that name.
///
/// `root` is the folder that stands for "/" ("" on a real run): the folders
/// of PATH are looked at below it, and the result names the program as the
/// system below the root sees it. Without PATH (or with an empty one) the
/// shell's default folders are searched. Folders of PATH that are not
/// absolute (the empty one included, which stands for the working directory)
/// are passed over: the installer runs as root and never takes a program
/// from wherever it happens to be. Returns "" when nothing is found and for
/// a name that is empty or holds a "/".
std::string find_program(const std::string& name, const std::string& root = std::string());
