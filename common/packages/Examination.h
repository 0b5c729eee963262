#pragma once

#include <string>

/// One examination script of a build or a component, as its build file
/// declares it ("examine" element). The installation runs it at the point
/// its scope names.
struct Examination {
    std::string scope;   ///< required: when it runs
    std::string name;    ///< required: shown and logged
    std::string script;  ///< required: path in the package source
    std::string launcher;
    std::string options;
    std::string location;  ///< not read: the build loader sets the build file's folder
    bool always = false;   ///< "yes" or "true"
};
