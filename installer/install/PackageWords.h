#pragma once

#include <string>
#include <vector>

#include "common/repository/Repository.h"

/// One package of a list as a package manager's command line names it.
struct PackageWord {
    /// A removal (a remover of the list), else an installation.
    bool removal = false;
    /// "<name>[:<arch>]"; for a BUILD package "<name>[:<arch>]=<version>",
    /// pinned to the product's exact version.
    std::string text;
};

/// The grammars one package manager accepts in its package words.
struct PackageGrammar {
    const char* tool;  ///< named in the refusals ("apt-get")
    bool (*isArch)(const std::string& text);
    bool (*isVersion)(const std::string& text);
};

/// The words of a list, in list order. Extensions and requirers are left
/// out (the extension tool handles extensions), and so are removers of
/// installed extensions (looked up in repository, which may be null). A
/// name, architecture or version outside the grammars is refused with
/// error::repository() "Invalid package <what> for <tool>: '<text>'", and a
/// BUILD package without version text is an internal error.
std::vector<PackageWord> packageWords(const cpkgs_t& list, Repository* repository,
                                      const PackageGrammar& grammar);

/// Where the text of a version starts after its epoch ("<digits>:"), 0 when
/// it has none; false when what stands before the first colon is not an epoch.
bool skipVersionEpoch(const std::string& text, std::size_t& start);
