#pragma once

#include <string>
#include <vector>

/// The argv form of arguments (argv[0] first), ending in a null pointer as
/// main's does. The pointers point into arguments, which must outlive it.
inline std::vector<char*> argumentVector(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    return argv;
}
