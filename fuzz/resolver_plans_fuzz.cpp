// The resolver's plans over small random repositories of Debian packages:
// installed and offered packages of the system's architecture or "all" with
// requirements (some of alternatives), provides and conflicts on a few
// names, versions with epochs, revisions and tildes, a request of one or two
// offered packages, removals allowed or refused. Every answer must be an
// error of the dependency class or a plan that dpkg accepts: the packages
// installed afterwards meet all their requirements and conflict with none of
// each other, and the requested ones are among them. A refusal must be one
// that a search of every choice per name confirms where each name has one
// package: no set the resolver could have planned is one dpkg accepts. The checks read their own
// model of the packages (fuzz/DebianPlanCheck.h), not the resolver's.
//
// An input is a run of bytes, read one at a time (0 once they are used up):
// a byte of flags, then the packages, then the request (see readScenario).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/RemoverMatch.h"
#include "common/repository/Repository.h"
#include "common/repository/Source.h"
#include "common/resolver/PkgManager.h"
#include "fuzz/DebianPlanCheck.h"
#include "fuzz/FuzzInput.h"

namespace resolver_plans_fuzz {
namespace {

using debian_plan_check::Alternatives;
using debian_plan_check::PackageModel;
using debian_plan_check::Relation;

const char* const kNames[] = {"a", "b", "c", "d", "e", "f", "v", "w"};
constexpr std::size_t kPackageNames = 6;  ///< the first names; the rest are virtual only
const char* const kVersions[] = {"1.0",   "1.0-1",   "1.0~rc1-1", "2.0~",
                                 "2.0-1", "1:0.5-1", "2.0",       "1.0+b1-1"};
const char* const kOperators[] = {"", "<<", "<=", "=", ">=", ">>"};
constexpr std::size_t kMaxPackages = 10;

/// The input, a byte at a time; 0 past its end.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    unsigned next() { return at_ < size_ ? data_[at_++] : 0; }
    template <std::size_t N>
    const char* pick(const char* const (&table)[N]) {
        return table[next() % N];
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct ScenarioPackage {
    PackageModel model;
    bool installed = false;
    const char* arch = "amd64";  ///< the system's own, or "all": one package of a name either way
};

struct Scenario {
    bool removals = false;
    std::vector<ScenarioPackage> packages;
    std::vector<std::size_t> requested;  ///< places in packages
};

/// dpkg's database holds no broken set to start from: installed packages
/// whose relations are broken are offered instead, until none is.
void keepInstalledSound(Scenario& scenario) {
    for (;;) {
        std::vector<const PackageModel*> installed;
        for (const ScenarioPackage& package : scenario.packages)
            if (package.installed) installed.push_back(&package.model);
        const debian_plan_check::Broken broken = debian_plan_check::firstBroken(installed);
        if (broken.package == nullptr) return;
        for (ScenarioPackage& package : scenario.packages)
            if (&package.model == broken.package) package.installed = false;
    }
}

Relation readRelation(Bytes& in, bool provide) {
    Relation relation;
    relation.name = in.pick(kNames);
    const unsigned how = in.next();
    relation.op = provide ? (how % 2 ? "=" : "") : kOperators[how % 6];
    if (!relation.op.empty()) relation.version = kVersions[(how / 8) % 8];
    return relation;
}

/// A flag byte (bit 0: removals allowed; the count of packages), then per
/// package a name, a version, a byte of counts (bit 0 installed, bits 1-2
/// requirements, bits 3-4 provides, bit 5 a conflict, bit 6 architecture
/// "all", bit 7 a second alternative to the first requirement) and its
/// relations; then the request. Packages of a name and version already read are left
/// out, and a name is installed once at most.
Scenario readScenario(Bytes& in) {
    Scenario scenario;
    const unsigned flags = in.next();
    scenario.removals = flags & 1;
    const std::size_t count = 1 + (flags >> 1) % kMaxPackages;
    std::set<std::string> seen, installedNames;
    for (std::size_t i = 0; i < count; ++i) {
        ScenarioPackage package;
        package.model.name = kNames[in.next() % kPackageNames];
        package.model.version = in.pick(kVersions);
        const unsigned counts = in.next();
        package.installed = (counts & 1) && installedNames.insert(package.model.name).second;
        if (counts & 64) package.arch = "all";
        for (unsigned r = 0; r < (counts >> 1) % 4; ++r)
            package.model.depends.push_back(Alternatives{readRelation(in, false)});
        if ((counts & 128) && !package.model.depends.empty())
            package.model.depends.front().push_back(readRelation(in, false));
        for (unsigned p = 0; p < (counts >> 3) % 4; ++p)
            package.model.provides.push_back(readRelation(in, true));
        if (counts & 32) package.model.conflicts.push_back(readRelation(in, false));
        if (seen.insert(package.model.name + " " + package.model.version).second)
            scenario.packages.push_back(package);
        else if (package.installed)
            installedNames.erase(package.model.name);
    }
    keepInstalledSound(scenario);
    const unsigned wanted = 1 + in.next() % 2;
    for (unsigned i = 0; i < wanted; ++i) {
        const std::size_t at = in.next() % scenario.packages.size();
        if (scenario.packages[at].installed) continue;
        bool again = false;
        for (std::size_t other : scenario.requested) again = again || other == at;
        if (!again) scenario.requested.push_back(at);
    }
    return scenario;
}

std::string text(const Relation& relation) {
    if (relation.op.empty()) return relation.name;
    return relation.name + " (" + relation.op + " " + relation.version + ")";
}

std::string text(const Alternatives& alternatives) {
    std::string joined;
    for (const Relation& relation : alternatives)
        joined += (joined.empty() ? "" : " | ") + text(relation);
    return joined;
}

/// Where the packages come from; it reads nothing.
class FuzzSource : public Source {
  public:
    explicit FuzzSource(Repository* repository) : Source(repository) {}
    void readSystemPackagesBrief() override {}
    void readSystemPackagesFull() override {}
};

/// The package as the readers make one: a Debian package that provides its
/// own name at its version, then its declared relations.
std::unique_ptr<Package> makePackage(const ScenarioPackage& scenario) {
    const PackageModel& model = scenario.model;
    std::unique_ptr<Package> package =
        Package::create(model.name, model.version, model.name + "_" + model.version + ".deb");
    package->setArch(scenario.arch);
    package->setType(scenario.installed ? Package::SYSTEM : Package::UPSTREAM);
    package->addProvide(text(Relation{model.name, "=", model.version}).c_str());
    for (const Relation& provide : model.provides) package->addProvide(text(provide).c_str());
    for (const Alternatives& depends : model.depends) package->addRequire(text(depends).c_str());
    for (const Relation& conflict : model.conflicts) package->addConflict(text(conflict).c_str());
    return package;
}

/// The packages installed once the plan is carried out, or empty with
/// *why set when the plan cannot be carried out at all.
std::vector<const PackageModel*> installedAfter(const Scenario& scenario,
                                                const std::map<const Package*, std::size_t>& places,
                                                const cpkgs_t& plan, std::string* why) {
    std::map<std::string, const PackageModel*> byName;
    for (const ScenarioPackage& package : scenario.packages)
        if (package.installed) byName[package.model.name] = &package.model;
    std::set<std::string> removed, installed;
    for (const Package* entry : plan) {
        if (isRemoverPackage(*entry)) {
            removed.insert(entry->getObsoletes().front()->getName());
            continue;
        }
        if (entry->getType() != Package::UPSTREAM) continue;
        const PackageModel& model = scenario.packages.at(places.at(entry)).model;
        if (!installed.insert(model.name).second) *why = "two versions of " + model.name;
        byName[model.name] = &model;
    }
    std::vector<const PackageModel*> after;
    for (const auto& entry : byName) {
        if (!removed.count(entry.first)) {
            after.push_back(entry.second);
        } else if (installed.count(entry.first)) {
            *why = entry.first + " both installed and removed";
        }
    }
    return after;
}

void dump(const Scenario& scenario, const cpkgs_t& plan, const std::string& why) {
    if (std::getenv("RESOLVER_PLANS_FUZZ_VERBOSE") == nullptr) return;
    std::fprintf(stderr, "removals %s\n", scenario.removals ? "allowed" : "refused");
    for (const ScenarioPackage& package : scenario.packages) {
        std::string line = std::string(package.installed ? "s " : "u ") + package.model.name + " " +
                           package.model.version + " " + package.arch;
        for (const Alternatives& r : package.model.depends) line += "; R " + text(r);
        for (const Relation& r : package.model.provides) line += "; P " + text(r);
        for (const Relation& r : package.model.conflicts) line += "; C " + text(r);
        std::fprintf(stderr, "  %s\n", line.c_str());
    }
    for (std::size_t at : scenario.requested)
        std::fprintf(stderr, "request %s\n", scenario.packages[at].model.name.c_str());
    for (const Package* entry : plan) std::fprintf(stderr, "plan %s\n", entry->toString().c_str());
    std::fprintf(stderr, "broken: %s\n", why.c_str());
}

/// The choices the search has for one name: the places of the packages it
/// may hold afterwards, -1 for none.
std::vector<int> choicesFor(const Scenario& scenario, const std::string& name) {
    const ScenarioPackage* installed = nullptr;
    for (const ScenarioPackage& package : scenario.packages)
        if (package.installed && package.model.name == name) installed = &package;
    const ScenarioPackage* requested = nullptr;
    for (std::size_t at : scenario.requested)
        if (scenario.packages[at].model.name == name) requested = &scenario.packages[at];
    std::vector<int> choices;
    if (requested == nullptr && (installed == nullptr || scenario.removals)) choices.push_back(-1);
    for (std::size_t at = 0; at < scenario.packages.size(); ++at) {
        const ScenarioPackage& package = scenario.packages[at];
        if (package.model.name != name) continue;
        auto newer = [&](const ScenarioPackage* than) {
            return debian_plan_check::compareVersions(package.model.version, than->model.version) >=
                   0;
        };
        // A request is met by its own version (the resolver takes a newer
        // one only where the request's own clashes); an installed package
        // stays, or goes up (or goes, when allowed).
        if (requested != nullptr && &package != requested) continue;
        if (requested == nullptr && installed != nullptr && !newer(installed)) continue;
        choices.push_back(int(at));
    }
    return choices;
}

/// A set of packages that meets the request and that dpkg accepts, found by
/// trying every choice per name, as text; empty when there is none, or the
/// repository is not one the search speaks for: the resolver takes one
/// version of a name and goes to another only through a black-listing, with
/// no search among versions, so only repositories of one package per name
/// are searched.
std::string solvableBySearch(const Scenario& scenario) {
    std::set<std::string> names;
    for (const ScenarioPackage& package : scenario.packages)
        if (!names.insert(package.model.name).second) return std::string();
    std::vector<std::vector<int>> choices;
    std::size_t combinations = 1;
    for (std::size_t n = 0; n < kPackageNames; ++n) {
        choices.push_back(choicesFor(scenario, kNames[n]));
        if (choices.back().empty()) return std::string();  // a request nothing meets
        combinations *= choices.back().size();
    }
    constexpr std::size_t kMaxCombinations = 1 << 14;
    if (combinations > kMaxCombinations) return std::string();
    for (std::size_t combination = 0; combination < combinations; ++combination) {
        std::vector<const PackageModel*> after;
        std::string text;
        for (std::size_t n = 0, rest = combination; n < choices.size(); ++n) {
            const int chosen = choices[n][rest % choices[n].size()];
            rest /= choices[n].size();
            if (chosen < 0) continue;
            after.push_back(&scenario.packages[std::size_t(chosen)].model);
            text += " " + after.back()->name + "=" + after.back()->version;
        }
        if (debian_plan_check::firstBroken(after).package == nullptr) return text;
    }
    return std::string();
}

void run(const Scenario& scenario) {
    if (scenario.requested.empty()) return;

    // The packages outlive the repository and its source, which drop them.
    std::vector<std::unique_ptr<Package>> packages;
    std::map<const Package*, std::size_t> places;
    Repository repository;
    FuzzSource source(&repository);
    for (std::size_t i = 0; i < scenario.packages.size(); ++i) {
        packages.push_back(makePackage(scenario.packages[i]));
        places[packages.back().get()] = i;
        source.addPackage(packages.back().get());
    }
    repository.resolveRequires();
    cpkgs_t plan;
    for (std::size_t at : scenario.requested) plan.push_back(packages[at].get());
    PkgManager::settings_t settings;
    settings.forceRemoveTree = scenario.removals;
    PkgManager resolver(repository, &plan, settings);
    resolver.os_arch = "x86_64";
    try {
        const bool predicted = false;  // the whole request, no trial candidate
        resolver.findNecessaryPackages(predicted);
    } catch (const error& e) {
        // No plan: the answer is the error that says why, and there is none.
        if (e.e_class != error::DEPENDENCIES) dump(scenario, plan, "error " + e.message());
        FUZZ_CHECK(e.e_class == error::DEPENDENCIES);
        const std::string found = solvableBySearch(scenario);
        if (!found.empty()) dump(scenario, cpkgs_t(), "refused, but a plan exists:" + found);
        FUZZ_CHECK(found.empty());
        return;
    }
    std::string why;
    const std::vector<const PackageModel*> after = installedAfter(scenario, places, plan, &why);
    if (why.empty()) why = debian_plan_check::firstBroken(after).why;
    // A requested package may be replaced by a newer version of its name.
    for (std::size_t at : scenario.requested) {
        const PackageModel& wanted = scenario.packages[at].model;
        bool there = false;
        for (const PackageModel* model : after)
            there =
                there || (model->name == wanted.name &&
                          debian_plan_check::compareVersions(model->version, wanted.version) >= 0);
        if (!there) why = "the request " + wanted.name + " is not installed";
    }
    if (!why.empty()) dump(scenario, plan, why);
    FUZZ_CHECK(why.empty());
}

}  // namespace
}  // namespace resolver_plans_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resolver_plans_fuzz::Bytes in(data, size);
    resolver_plans_fuzz::run(resolver_plans_fuzz::readScenario(in));
    return 0;
}
