#pragma once

#include <string>

#include "common/repository/Repository.h"

/// The words that name a package list on apt-get's command line, each after
/// a blank and shell-quoted: a remover is "<name>[:<arch>]-"; a BUILD
/// package, pinned to its exact version, "<name>[:<arch>]=<version>"; any
/// other "<name>[:<arch>]". Extensions and requirers are left out (the
/// extension tool handles extensions), and so are removers of installed
/// extensions (looked up in repository, which may be null). A name, architecture or version
/// outside the package grammars is refused with error::repository(), and a
/// BUILD package without version text is an internal error.
std::string aptPackageWords(const cpkgs_t& list, Repository* repository);

/// Whether text can be a Debian version: a digit first (after an optional
/// "<digits>:" epoch), then letters, digits and ".+~-:".
bool isAptVersionText(const std::string& text);
