#pragma once

#include <memory>
#include <string>

#include "installer/configurators/SystemSpecificConfigurator.h"

class ComponentManager;
class Repository;
class Source;
class SourceManager;

namespace driver {

/// The configurator of the running system's package manager for the loaded
/// tree: yum or dnf on the RedHat family (even when the base component's
/// packages are Debian packages), APT when the base component's first
/// package is a Debian package, else null (the holder then puts a
/// DummyConfigurator in). A base component without packages fails with
/// "err_empty_comp"; no yum or dnf with "err_yum_not_found".
std::unique_ptr<SystemSpecificConfigurator> create_configurator(
    const SystemSpecificConfigurator::Context& context, Repository* repository,
    ComponentManager* components, SourceManager* sources);

/// The repository health warning of the configurator, checked at most once
/// for each kind of configurator (a new kind of base package checks again);
/// empty when there is nothing to say.
std::string get_repositories_warning(SystemSpecificConfigurator* configurator);

/// The source of the installed packages for the repository: dpkg on Debian
/// and Ubuntu, rpm elsewhere, none on a Mac. It registers itself in the
/// repository; the caller keeps it as long as the repository.
std::unique_ptr<Source> create_system_reader(Repository* repository, CommandRunner& runner);

}  // namespace driver
