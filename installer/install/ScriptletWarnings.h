#pragma once

#include <set>
#include <string>
#include <vector>

/// rpm keeps a package installed whose %post (or another scriptlet) failed,
/// and only warns, in the middle of the transaction's output:
/// "warning: %post(name-1.0-1.noarch) scriptlet failed, exit status 1".
/// These are those lines of a package step's output, in their order.
std::vector<std::string> scriptletWarnings(const std::string& output);

/// The failed scriptlets of output's warnings of the packages named in
/// names, each as "name version-release (%post scriptlet failed, exit status 1)".
std::vector<std::string> failedScriptlets(const std::string& output,
                                          const std::set<std::string>& names);

/// Shows the scriptlet warnings of a package step's output again at its end
/// (level 0, so the console shows them), where the operator reads the
/// outcome; nothing when there are none.
void repeatScriptletWarnings(const std::string& output);
