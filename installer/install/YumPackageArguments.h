#pragma once

#include <string>

#include "common/repository/Repository.h"

/// The package arguments of the transaction script's command line, in list
/// order, each after a blank: " -r '<name>[:<arch>]'" for a remover,
/// " -i '<name>[:<arch>]=<version>'" for a BUILD package (pinned to the
/// product's exact version) and " -i '<name>[:<arch>]'" for any other.
/// Extensions, requirers and removers of installed extensions are left out
/// (repository may be null). Texts outside the RPM grammars are refused with
/// error::repository(); a BUILD package without version text is an
/// internal error.
std::string yumPackageArguments(const cpkgs_t& list, Repository* repository);

/// An RPM version text as the script's notation carries it:
/// [<digits>:]<version>[-<release>], version and release made of letters,
/// digits and "._+~^".
bool isRpmVersionText(const std::string& text);

/// An RPM architecture: letters, digits and "_" ("x86_64", "noarch").
bool isRpmArchText(const std::string& text);
