#pragma once

#include <set>
#include <string>
#include <utility>

#include "common/repository/Repository.h"

/// The installer's package list as the package manager's resolve extends it.
///
/// A package manager reports every package of its transaction, also those
/// the installer asked for: what the list holds already is not added again.
/// A package counts as held when the list has one of its name and
/// architecture (of any architecture when the report names none, and of none
/// when the list names none); a removal
/// when the list has a remover of that name and architecture, by the same
/// rule. The list and
/// the repository are not owned and outlive this object.
class ResolvedList {
  public:
    /// What a package reported without architecture gets: none (apt-get
    /// names the architecture of every package it means but those of its
    /// own architecture and of "all") or "noarch" (RPM's name for a package
    /// of every architecture).
    enum class EmptyArch { NONE, NOARCH };

    ResolvedList(cpkgs_t& list, Repository& repository, EmptyArch emptyArch);

    /// Adds the package the repository knows by name, version and arch (for
    /// apt-get's report without one, also of "all"), or else a new UPSTREAM
    /// package of them, unless the list holds it.
    void addInstalled(const std::string& name, const std::string& arch, const std::string& version);
    /// Adds the repository's remover of name and arch, unless the list holds it.
    void addRemoved(const std::string& name, const std::string& arch);

  private:
    cpkgs_t& list_;
    Repository& repository_;
    EmptyArch emptyArch_;
    std::set<std::pair<std::string, std::string>> listed_;
    std::set<std::string> listedNames_;
    std::set<std::pair<std::string, std::string>> removed_;
    std::set<std::string> removedNames_;
};
