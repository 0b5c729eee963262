// The target a run's package list sets the package database, and what
// keeps the database as it is now from it.
#include "installer/install/PackageTarget.h"

#include <sstream>

#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/Package.h"
#include "common/packages/Version.h"
#include "installer/install/PackageRoles.h"

namespace {

/// The version text without an epoch of 0 (rpm writes "0:" or "(none):"),
/// which dpkg and the catalogue leave out.
std::string withoutNullEpoch(const std::string& version) {
    // At most one prefix goes, and only from the start: "0:1.2-3" becomes "1.2-3", while "1:1.2-3"
    // and "10:1.2-3" keep their epochs, which count in the comparison.
    for (const char* epoch : {"0:", "(none):"}) {
        const std::string prefix(epoch);
        if (version.compare(0, prefix.size(), prefix) == 0) return version.substr(prefix.size());
    }
    return version;
}

// Both sides lose a null epoch first, so rpm's "(none):1.2-3" meets a wanted "1.2-3".
bool sameVersion(const std::string& installed, const std::string& wanted) {
    return Version(withoutNullEpoch(installed)) == Version(withoutNullEpoch(wanted));
}

/// The gaps of one package of the target: its records in the database.
void gapsOfWanted(const std::string& name, const std::string& version,
                  const std::vector<const DatabasePackage*>& records,
                  std::vector<std::string>& gaps) {
    if (records.empty()) {
        gaps.push_back(name + " " + version + " (not installed)");
        return;
    }
    // One name may be installed for several architectures side by side, which is no duplicate.
    // Each architecture is therefore checked on its own and adds at most one gap.
    std::map<std::string, std::vector<const DatabasePackage*>> byArch;
    for (const DatabasePackage* record : records) byArch[record->arch].push_back(record);
    for (const auto& arch : byArch) {
        // Two records of one architecture are a gap even when one has the wanted version: 1.0 and
        // 1.1 give "name 1.0, 1.1 (recorded 2 times)". The version check is then skipped, as no
        // single record stands for the package.
        if (arch.second.size() > 1) {
            std::string versions;
            for (const DatabasePackage* record : arch.second)
                versions += (versions.empty() ? "" : ", ") + withoutNullEpoch(record->version);
            gaps.push_back(name + " " + versions + " (recorded " +
                           std::to_string(arch.second.size()) + " times)");
            continue;
        }
        const DatabasePackage& record = *arch.second.front();
        // An unfinished package is a gap whatever its version, so this test comes before the
        // comparison.
        if (!record.complete)
            gaps.push_back(name + " " + withoutNullEpoch(record.version) +
                           " (not completely installed)");
        else if (!sameVersion(record.version, version))
            gaps.push_back(name + " " + withoutNullEpoch(record.version) + " (" + version +
                           " expected)");
    }
}

}  // namespace

PackageTarget PackageTarget::of(const cpkgs_t& list) {
    PackageTarget target;
    for (const Package* package : list) {
        // The extension tool installs extensions after the package step.
        if (!package || dynamic_cast<const ExtCatalogPackage*>(package)) continue;
        // isRemover() has made sure that an obsoletes entry exists, so index 0 is valid. Packages
        // that are neither removers nor versioned BUILD packages set no target.
        if (isRemover(*package)) {
            target.absent.insert(package->getObsolete(0)->getName());
        } else if (package->getType() == Package::BUILD && package->hasVersion()) {
            target.installed[package->getName()] = package->getVersion().toString();
        }
    }
    // A package that the list replaces by another of its name stays.
    for (const auto& wanted : target.installed) target.absent.erase(wanted.first);
    return target;
}

std::vector<DatabasePackage> dpkg_packages(const std::string& states) {
    std::vector<DatabasePackage> packages;
    std::istringstream lines(states);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        DatabasePackage package;
        std::string want, flag, state;
        // Expects six words, such as "foo amd64 1.2 install ok installed". A line with fewer, for
        // instance one whose version is blank, is skipped; the wanted state is read only to reach
        // the two words after it.
        if (!(words >> package.name >> package.arch >> package.version >> want >> flag >> state))
            continue;
        // Only its configuration files are left: removed.
        if (state == "config-files") continue;
        package.complete = flag == "ok" && state == "installed";
        // A half-configured package is kept with complete false, so that target_gaps() reports it
        // instead of taking it for absent.
        packages.push_back(package);
    }
    return packages;
}

// Fields are split at tabs, name, version and architecture, so an empty one does not shift the
// next. The complete field is not set here and keeps its initial value.
std::vector<DatabasePackage> rpm_packages(const std::string& states) {
    std::vector<DatabasePackage> packages;
    std::istringstream lines(states);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t name_end = line.find('\t');
        if (name_end == std::string::npos || name_end == 0) continue;
        const std::size_t version_end = line.find('\t', name_end + 1);
        DatabasePackage package;
        package.name = line.substr(0, name_end);
        package.version = line.substr(name_end + 1, version_end == std::string::npos
                                                        ? std::string::npos
                                                        : version_end - name_end - 1);
        // Without a second tab the version has taken the rest of the line and the architecture
        // stays empty. For "foo\t1.2\tnoarch" the tabs are at 3 and 7, so the version is the 3
        // characters from 4 and the architecture starts at 8.
        if (version_end != std::string::npos) {
            const std::size_t arch_end = line.find('\t', version_end + 1);
            package.arch = line.substr(version_end + 1, arch_end == std::string::npos
                                                            ? std::string::npos
                                                            : arch_end - version_end - 1);
        }
        packages.push_back(package);
    }
    return packages;
}

// An empty result means that the database meets the target.
std::vector<std::string> target_gaps(const PackageTarget& target,
                                     const std::vector<DatabasePackage>& now) {
    // The pointers lead into now, which must stay unchanged while they are in use; they do not
    // outlive this call.
    std::map<std::string, std::vector<const DatabasePackage*>> records;
    for (const DatabasePackage& package : now) records[package.name].push_back(&package);
    std::vector<std::string> gaps;
    // A name without records gets an empty list from the lookup, which gapsOfWanted() reports as
    // not installed.
    for (const auto& wanted : target.installed)
        gapsOfWanted(wanted.first, wanted.second, records[wanted.first], gaps);
    // Any record left of a package to be removed is a gap, complete or not: one still there for
    // two architectures gives two entries.
    for (const std::string& name : target.absent)
        for (const DatabasePackage* record : records[name])
            gaps.push_back(name + " " + withoutNullEpoch(record->version) + " (to be removed)");
    return gaps;
}
