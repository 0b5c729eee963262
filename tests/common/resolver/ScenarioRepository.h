#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/repository/Source.h"
#include "common/resolver/PkgManager.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

/// A source that reads nothing and says whether it can download.
class ScenarioSource : public Source {
  public:
    ScenarioSource(Repository* repository, bool downloadable)
        : Source(repository), downloadable_(downloadable) {}
    bool isDownloadable() const override { return downloadable_; }
    void readSystemPackagesBrief() override {}
    void readSystemPackagesFull() override {}

  private:
    bool downloadable_;
};

/// The kind of packages a scenario is made of: their version order and the
/// order their relations are compared in.
enum class PackageFormat { RPM, DEB };

/// A repository built from short package texts, one per package:
///
///   "<type>[!] <name> <version> <arch>[; R dep, dep][; P ...][; C ...][; O ...]"
///
/// type is the package's type letter (s installed, u offered by the system,
/// b build file, t third party, ...), "!" puts it in a downloadable source,
/// and the lists after ";" are its requires (R), provides (P), conflicts (C)
/// and obsoletes (O), comma-separated dependency texts. Each package also
/// provides its own name at its version. Requires are
/// resolved once all packages are in. The packages are RPM packages, or
/// Debian packages with PackageFormat::DEB (relations still written "lib >=
/// 1.0", or the Debian way "lib (>= 1.0)").
class ScenarioRepository {
  public:
    explicit ScenarioRepository(const std::vector<std::string>& texts,
                                PackageFormat format = PackageFormat::RPM)
        : suffix_(format == PackageFormat::DEB ? ".deb" : ".rpm") {
        for (const std::string& text : texts) add(text);
        repository.resolveRequires();
    }
    ~ScenarioRepository() {
        // Sources leave before the repository they registered with.
        plain_.reset();
        downloadable_.reset();
    }

    /// Adds one package text (see above); requires are not resolved again.
    Package* add(const std::string& text) {
        std::istringstream fields(text.substr(0, text.find(';')));
        std::string type, name, version, arch;
        fields >> type >> name >> version >> arch;
        packages_.push_back(
            Package::create(name, version, name + "-" + version + "." + arch + suffix_));
        Package* package = packages_.back().get();
        package->setArch(arch);
        package->setType(Package::type_t(type[0]));
        // Every package provides its own name at its version, as the
        // packages of real records do.
        package->addProvideDependency(package->selfProvide());
        for (std::size_t at = text.find(';'); at != std::string::npos;) {
            const std::size_t next = text.find(';', at + 1);
            addList(package, text.substr(at + 1, next == std::string::npos ? next : next - at - 1));
            at = next;
        }
        Source* source = type.size() > 1 && type[1] == '!' ? downloadable_.get() : plain_.get();
        source->addPackage(package);
        return package;
    }

    /// The package of the index-th text, in the order they were added (two
    /// texts can print alike: an installed and a build copy of one version).
    Package* at(std::size_t index) const { return packages_.at(index).get(); }

    /// The listed package printed as text ("lib-2.0-1.x86_64"); fails the
    /// test when there is none.
    Package* find(const std::string& printed) const {
        for (Package* package : repository.pkgList()) {
            if (package->toString() == printed) return package;
        }
        ADD_FAILURE() << "no package " << printed;
        return nullptr;
    }

    Repository repository;

  private:
    static std::string trim(const std::string& text) {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) return std::string();
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    static void addList(Package* package, const std::string& list) {
        const std::string body = trim(list);
        const char kind = body.empty() ? ' ' : body[0];
        std::istringstream entries(body.substr(1));
        for (std::string entry; std::getline(entries, entry, ',');) {
            entry = trim(entry);
            switch (kind) {
                case 'R':
                    package->addRequire(entry.c_str());
                    break;
                case 'P':
                    package->addProvide(entry.c_str());
                    break;
                case 'C':
                    package->addConflict(entry.c_str());
                    break;
                case 'O':
                    package->addObsolete(entry.c_str());
                    break;
                default:
                    ADD_FAILURE() << "unknown list '" << list << "'";
            }
        }
    }

    const char* suffix_;
    std::vector<std::unique_ptr<Package>> packages_;
    std::unique_ptr<ScenarioSource> plain_{new ScenarioSource(&repository, false)};
    std::unique_ptr<ScenarioSource> downloadable_{new ScenarioSource(&repository, true)};
};

/// The packages of a list as printed, separated by blanks.
inline std::string printed(const cpkgs_t& list) {
    std::string text;
    for (const Package* package : list) text += (text.empty() ? "" : " ") + package->toString();
    return text;
}

/// A test of the resolver that does not end fails, named, within minutes
/// instead of waiting for CTest's time-out.
inline const bool kResolverTestDeadlines = TestDeadlines::registerAll(std::chrono::seconds(300));

/// Fails the test when resolving requested does not end in time (a loop of
/// the resolver that no longer ends).
inline std::unique_ptr<Deadline> resolvingDeadline(const cpkgs_t& requested) {
    std::string names;
    for (const Package* package : requested)
        names += " " + (package ? package->toString() : std::string("(none)"));
    return std::make_unique<Deadline>("resolving" + names + " did not end",
                                      std::chrono::seconds(60));
}

/// How a scenario is resolved.
enum class Resolution {
    PASSES,     ///< findNecessaryPackages over the requested packages as start list
    PREDICTED,  ///< the same with the last requested package as the trial's candidate
    ENGINE,     ///< as the installation engine does: per package, level 5, up to 100 restarts
};

struct ResolveOptions {
    Resolution resolution = Resolution::PASSES;
    bool forceRemoveTree = false;
    bool versionFirst = false;
    std::string osArch = "x86_64";
};

/// Resolves one package at a time as the installation engine prepares an
/// installation step: one resolver at level 5 with the whole request as its
/// requested packages; on a restart the necessary list and the resolved
/// dependencies are emptied and the package is resolved again, and the 100th
/// restart for one package fails with "err_prep_group". The result is every
/// package the per-package necessary lists held, in order, each once.
inline cpkgs_t resolveLikeEngine(Repository& repository, const cpkgs_t& requested,
                                 const ResolveOptions& options) {
    cpkgs_t necessary;
    PkgManager::settings_t settings;
    settings.forceRemoveTree = options.forceRemoveTree;
    settings.versionFirst = options.versionFirst;
    PkgManager resolver(repository, &necessary, settings);
    resolver.os_arch = options.osArch;
    resolver.level = 5;
    resolver.addRequestedPackages(requested);
    cpkgs_t result;
    for (const Package* package : requested) {
        for (int restarts = 0;;) {
            necessary.clear();
            resolver.resolvedDependencies.clear();
            try {
                resolver.findRequiredFor(package);
                break;
            } catch (const PkgManager::unhappy&) {
                if (++restarts == 100) {
                    error e = error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE,
                                                  error::SUPPORT_NEEDED);
                    e << Messages().get("err_prep_group");
                    throw e;
                }
                Log(Log::DEBUG) << "In prepareInstallGroup: resolver failed, will try again now";
            }
        }
        for (const Package* entry : necessary) {
            if (std::find(result.begin(), result.end(), entry) == result.end())
                result.push_back(entry);
        }
    }
    return result;
}

/// Resolves the requested packages the way options say; returns the
/// necessary list.
inline cpkgs_t resolveScenario(Repository& repository, const cpkgs_t& requested,
                               const ResolveOptions& options) {
    const std::unique_ptr<Deadline> deadline = resolvingDeadline(requested);
    if (options.resolution == Resolution::ENGINE)
        return resolveLikeEngine(repository, requested, options);
    cpkgs_t necessary = requested;
    PkgManager::settings_t settings;
    settings.forceRemoveTree = options.forceRemoveTree;
    settings.versionFirst = options.versionFirst;
    PkgManager resolver(repository, &necessary, settings);
    resolver.os_arch = options.osArch;
    resolver.findNecessaryPackages(options.resolution == Resolution::PREDICTED);
    return necessary;
}
