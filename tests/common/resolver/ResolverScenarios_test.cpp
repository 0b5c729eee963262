// Resolutions of small repositories written as package texts: each row
// names the packages asked for and the necessary list it expects, or the
// error it expects (a message key, or a literal text for the errors that
// have none).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "tests/common/resolver/ScenarioRepository.h"

namespace {

// Runs the dependency resolver over a table of small invented repositories and checks the outcome
// of each. A row holds the package texts, the request, the options and the outcome awaited; short
// helper functions build the options. For each row the single test builds a fresh repository,
// looks up the requested packages in it, resolves them and turns the answer into text, either the
// printed list or the message of the thrown error. That text is compared with the row, and where
// the row asks for it the debug log is searched too. The log is shared between rows, so it is
// restarted before each one.
struct Scenario {
    // Appears in the trace of a failed check, so it is the way to tell which row of the table
    // broke; keep it distinct.
    const char* name;
    // One text per package, in the notation ScenarioRepository parses: "u! lib 1.0 i586" is lib
    // 1.0 for i586, offered, in the downloadable source. Requirements are resolved only after the
    // last text is in, so a package may stand before its provider.
    std::vector<std::string> packages;
    // Each entry must equal what Package::toString gives for one of the packages, such as
    // "app-1.0.x86_64", without the file suffix. The order is kept: it is the start list for the
    // passes, the sequence of steps for the engine, and its last entry is the candidate for the
    // predicted resolution.
    std::vector<std::string> requested;  ///< printed forms
    ResolveOptions options;
    // Compared as one string, so the order of the packages counts as well as their choice. With
    // passes() the list begins with the request itself, because resolveScenario starts the
    // necessary list from it; with engine() it starts empty, which is why those rows do not name
    // app.
    const char* expected;  ///< the necessary list, printed; null when an error is expected
    // Read only when expected is null, and then it must be set, since the test looks it up without
    // checking.
    const char* error;     ///< message key (or text) the error starts with
    // Looked for whether the row expects a list or an error. It pins the reason for a choice,
    // where the same list could also come about by another rule.
    const char* logged;    ///< a text the log must hold, or null
    // Stands last with a default so that RPM rows can leave it out, as the rows are filled by
    // position. DEB changes how relations compare: the row with lib 1.0-1 and the requirement "lib
    // (<= 1.0)" expects an error, because 1.0-1 counts as later than 1.0.
    PackageFormat format = PackageFormat::RPM;
};

// Leads to resolveLikeEngine: one resolver at level 5 takes the requested packages one by one, and
// a package is tried again after an unhappy exception until the 100th ends in an error. Removal of
// installed packages stays off and the architecture stays x86_64.
ResolveOptions engine() {
    ResolveOptions options;
    options.resolution = Resolution::ENGINE;
    return options;
}
ResolveOptions passes(bool forceRemoveTree = false) {
    ResolveOptions options;
    options.forceRemoveTree = forceRemoveTree;
    return options;
}
// Sets the system architecture the candidates are weighed against. With "i386" the row offering
// lib for x86_64 and i686 expects the i686 one. "x86_64" is the default anyway; it is spelled out
// to stand against the "powerpc" row, where the same two packages give i586 instead of i686.
ResolveOptions withArch(const char* arch, Resolution resolution = Resolution::PASSES) {
    ResolveOptions options;
    options.osArch = arch;
    options.resolution = resolution;
    return options;
}
// Lets a higher version outrank the installed state. With lib 1.0 installed and 2.0 offered,
// passes() expects lib 1.0 and this expects lib 2.0.
ResolveOptions versionFirst() {
    ResolveOptions options;
    options.versionFirst = true;
    return options;
}
// Calls findNecessaryPackages with true, which makes the last requested package the candidate
// under trial. The order of the request therefore matters: the row asks for app and then lib, and
// the error is about lib.
ResolveOptions predicted() {
    ResolveOptions options;
    options.resolution = Resolution::PREDICTED;
    return options;
}

// The expected lists also hold installed packages that were chosen, not just changes: in the first
// row app needs lib and lib needs the installed libc, so the list is app, lib, libc. Many rows
// come in pairs that differ in one option or one package, and the difference in outcome shows what
// that input decides; change both rows of a pair together. Names starting with dummy_obsoleter_
// stand for the removal of the installed package named after the prefix.
const Scenario kScenarios[] = {
    {"chain of requirements",
     {"u app 1.0 x86_64; R lib", "u lib 1.0 x86_64; R libc", "s libc 2.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     "app-1.0.x86_64 lib-1.0.x86_64 libc-2.0.x86_64",
     nullptr,
     nullptr},
    {"engine settles only the direct requirements",
     {"u app 1.0 x86_64; R lib", "u lib 1.0 x86_64; R libc", "s libc 2.0 x86_64"},
     {"app-1.0.x86_64"},
     engine(),
     "lib-1.0.x86_64",
     nullptr,
     nullptr},
    {"higher version of one name and type wins",
     {"u app 1.0 x86_64; R lib", "u lib 1.0 x86_64", "u lib 2.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     "app-1.0.x86_64 lib-2.0.x86_64",
     nullptr,
     "select currBest by cmpPriority (version (2))"},
    {"installed beats newer offered with versionFirst off",
     {"u app 1.0 x86_64; R lib", "s lib 1.0 x86_64", "u lib 2.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     "app-1.0.x86_64 lib-1.0.x86_64",
     nullptr,
     "select currBest by cmpPriority (dir priority (1))"},
    {"version first picks the newer offered one",
     {"u app 1.0 x86_64; R lib", "s lib 1.0 x86_64", "u lib 2.0 x86_64"},
     {"app-1.0.x86_64"},
     versionFirst(),
     "app-1.0.x86_64 lib-2.0.x86_64",
     nullptr,
     nullptr},
    {"system architecture wins a same-version tie",
     {"u app 1.0 x86_64; R lib", "u lib 1.0 i686", "u lib 1.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     "app-1.0.x86_64 lib-1.0.x86_64",
     nullptr,
     "arch priority (3)"},
    {"i386 system takes i686 packages",
     {"u app 1.0 i686; R lib", "u lib 1.0 x86_64", "u lib 1.0 i686"},
     {"app-1.0.i686"},
     withArch("i386"),
     "app-1.0.i686 lib-1.0.i686",
     nullptr,
     nullptr},
    {"higher ix86 wins off a powerpc system",
     {"u app 1.0 noarch; R lib", "u! lib 1.0 i586", "u lib 1.0 i686"},
     {"app-1.0.noarch"},
     withArch("x86_64"),
     "app-1.0.noarch lib-1.0.i686",
     nullptr,
     nullptr},
    {"powerpc leaves architectures equal, the downloadable source decides",
     {"u app 1.0 noarch; R lib", "u! lib 1.0 i586", "u lib 1.0 i686"},
     {"app-1.0.noarch"},
     withArch("powerpc"),
     "app-1.0.noarch lib-1.0.i586",
     nullptr,
     "select currBest by cmpPriority (source downloadable)"},
    {"a tie that only level 5 settles is settled through the deferred levels",
     {"u app 1.0 x86_64; R virt >= 1", "u pa 1.0 x86_64; P virt = 1",
      "u pb 1.0 x86_64; P virt = 2"},
     {"app-1.0.x86_64"},
     passes(),
     "app-1.0.x86_64 pb-1.0.x86_64",
     nullptr,
     "satisfying logical provide of currTest has higher version."},
    {"level-1 tie is deferred and settled on level 2",
     {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt", "u pb 1.0 x86_64; P virt; R libz",
      "u libz 1.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     "app-1.0.x86_64 pa-1.0.x86_64",
     nullptr,
     "packages are equal on this level"},
    {"level 5 prefers fewer requirements",
     {"u app 1.0 x86_64; R virt", "u pa 1.0 x86_64; P virt", "u pb 1.0 x86_64; P virt; R libz",
      "u libz 1.0 x86_64"},
     {"app-1.0.x86_64"},
     engine(),
     "pa-1.0.x86_64",
     nullptr,
     "reject currBest: currTest has less dependencies."},
    {"level 5 prefers the higher versioned provide",
     {"u app 1.0 x86_64; R virt >= 1", "u pa 1.0 x86_64; P virt = 1",
      "u pb 1.0 x86_64; P virt = 2"},
     {"app-1.0.x86_64"},
     engine(),
     "pb-1.0.x86_64",
     nullptr,
     "satisfying logical provide of currTest has higher version."},
    {"all providers black: the requested package fails",
     {"u app 1.0 x86_64; R lib", "u lib 1.0 x86_64; R missing"},
     {"app-1.0.x86_64"},
     passes(),
     nullptr,
     "err_deps_resolve_build",
     nullptr},
    {"both conflicting packages requested",
     {"u app 1.0 x86_64; R x, y", "u x 1.0 x86_64; C y", "u y 1.0 x86_64"},
     {"app-1.0.x86_64", "x-1.0.x86_64", "y-1.0.x86_64"},
     engine(),
     nullptr,
     "err_deps_resolve_build",
     "selectBlackPackage: both packages is requested to be installed"},
    {"same-name clash restarts with the newer version",
     {"u app 1.0 x86_64; R x, y", "u x 1.0 x86_64; R lib", "u y 1.0 x86_64; R lib >= 2",
      "s lib 1.0 x86_64", "u lib 2.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     "app-1.0.x86_64 x-1.0.x86_64 y-1.0.x86_64 lib-2.0.x86_64",
     nullptr,
     "Unhappy caught; try to resolve again."},
    {"requirement met only by a black-listed package",
     {"u app 1.0 x86_64; R x, y", "u x 1.0 x86_64; R lib < 2", "u y 1.0 x86_64; R lib >= 2",
      "u lib 1.0 x86_64", "u lib 2.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     nullptr,
     "err_deps_resolve_build",
     "resolved only by black-listed package lib-1.0.x86_64."},
    {"predicted package black-listed",
     {"u app 1.0 x86_64", "u lib 1.0 x86_64; R helper", "u helper 1.0 x86_64; R lib >= 2",
      "u lib 2.0 x86_64"},
     {"app-1.0.x86_64", "lib-1.0.x86_64"},
     predicted(),
     nullptr,
     "err_deps_nochance",
     "Can't find solution with predictionally for package lib-1.0.x86_64"},
    {"requirement without any provider of a package not requested",
     {"u app 1.0 x86_64; R a | b"},
     {"app-1.0.x86_64"},
     engine(),
     nullptr,
     "err_deps_resolve_build",
     nullptr},
    // Indirect dependencies: each with the removal of installed packages off and on.
    {"hardwired: installed program needs the old library, removal off",
     {"s lib 1.0 x86_64", "s prog 1.0 x86_64; R lib = 1.0", "u lib 2.0 x86_64"},
     {"lib-2.0.x86_64"},
     passes(),
     nullptr,
     "err_deps_badpkg",
     "Hardwired package detected: dependency 'lib = 1.0' of package prog-1.0.x86_64"},
    {"hardwired: installed program needs the old library, removal on",
     {"s lib 1.0 x86_64", "s prog 1.0 x86_64; R lib = 1.0", "u lib 2.0 x86_64"},
     {"lib-2.0.x86_64"},
     passes(true),
     "lib-2.0.x86_64 dummy_obsoleter_prog-0.0",
     nullptr,
     nullptr},
    {"hardwired: a newer program comes along",
     {"s lib 1.0 x86_64", "s prog 1.0 x86_64; R lib = 1.0", "u lib 2.0 x86_64",
      "u prog 2.0 x86_64; R lib = 2.0"},
     {"lib-2.0.x86_64"},
     passes(),
     "lib-2.0.x86_64 prog-2.0.x86_64",
     nullptr,
     "newer non-blacklisted found: prog-2.0.x86_64"},
    {"obsoletes: installed user of the obsoleted package, removal off",
     {"u new 1.0 x86_64; O old", "s old 1.0 x86_64; P oldcap", "s user 1.0 x86_64; R oldcap"},
     {"new-1.0.x86_64"},
     passes(),
     nullptr,
     "err_deps_badpkg",
     "fix obsoleted requires 'oldcap' from user-1.0.x86_64"},
    {"obsoletes: installed user of the obsoleted package, removal on",
     {"u new 1.0 x86_64; O old", "s old 1.0 x86_64; P oldcap", "s user 1.0 x86_64; R oldcap"},
     {"new-1.0.x86_64"},
     passes(true),
     "new-1.0.x86_64 dummy_obsoleter_user-0.0",
     nullptr,
     nullptr},
    {"obsoletes: the new package provides what the user needs",
     {"u new 1.0 x86_64; O old; P oldcap", "s old 1.0 x86_64; P oldcap",
      "s user 1.0 x86_64; R oldcap"},
     {"new-1.0.x86_64"},
     passes(),
     "new-1.0.x86_64",
     nullptr,
     nullptr},
    {"conflict with installed package settled by its newer version",
     {"u app 1.0 x86_64; C svc < 2", "s svc 1.0 x86_64", "u svc 2.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     "app-1.0.x86_64 svc-2.0.x86_64",
     nullptr,
     nullptr},
    {"an upgrade that still conflicts is no solution",
     {"u app 1.0 x86_64; C svcup", "s svcup 1.0 x86_64", "u svcup 2.0 x86_64"},
     {"app-1.0.x86_64"},
     engine(),
     nullptr,
     "err_deps_badpkg",
     nullptr},
    {"conflict with installed package, removal off",
     {"u app 1.0 x86_64; C svcoff", "s svcoff 1.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(),
     nullptr,
     "err_deps_badpkg",
     "Unresolved conflict: necessary package app-1.0.x86_64 conflicts with svcoff-1.0.x86_64"},
    {"conflict with installed package, removal on",
     {"u app 1.0 x86_64; C svcon", "s svcon 1.0 x86_64"},
     {"app-1.0.x86_64"},
     passes(true),
     "app-1.0.x86_64 dummy_obsoleter_svcon-0.0",
     nullptr,
     nullptr},
    // Requested packages are never removed, so the conflict cannot be settled.
    {"conflict with an installed package that is requested: no remover",
     {"u app 1.0 x86_64; C svcreq", "s svcreq 1.0 x86_64"},
     {"app-1.0.x86_64", "svcreq-1.0.x86_64"},
     passes(true),
     nullptr,
     "err_deps_resolve_build",
     "The requested packages app-1.0.x86_64 and svcreq-1.0.x86_64 conflict with each other"},
    {"two requested packages that conflict",
     {"u x 1.0 x86_64; C y", "u y 1.0 x86_64"},
     {"x-1.0.x86_64", "y-1.0.x86_64"},
     passes(),
     nullptr,
     "err_deps_resolve_build",
     "The requested packages x-1.0.x86_64 and y-1.0.x86_64 conflict with each other"},
    {"two requested packages, the later one conflicting",
     {"u x 1.0 x86_64", "u y 1.0 x86_64; C x < 2"},
     {"x-1.0.x86_64", "y-1.0.x86_64"},
     passes(true),
     nullptr,
     "err_deps_resolve_build",
     "conflict with each other"},
    {"back conflict of an installed package, removal off",
     {"u app 1.0 x86_64", "s guard 1.0 x86_64; C app"},
     {"app-1.0.x86_64"},
     passes(),
     nullptr,
     "err_deps_badpkg",
     "Unresolved conflict: the other package guard-1.0.x86_64 conflicts with necessary package"},
    {"back conflict of an installed package, removal on",
     {"u app 1.0 x86_64", "s guardon 1.0 x86_64; C app"},
     {"app-1.0.x86_64"},
     passes(true),
     "app-1.0.x86_64 dummy_obsoleter_guardon-0.0",
     nullptr,
     nullptr},
    {"older version in a second architecture moves along",
     {"s lib 1.0 x86_64", "s lib 1.0 i686", "u lib 2.0 x86_64", "u lib 2.0 i686"},
     {"lib-2.0.x86_64"},
     passes(),
     "lib-2.0.x86_64 lib-2.0.i686",
     nullptr,
     nullptr},
    {"only the same version in a second architecture moves along",
     {"s lib 1.0 x86_64", "s lib 1.0 i686", "u lib 2.0 x86_64", "u lib 2.0 i686", "u lib 3.0 i686"},
     {"lib-2.0.x86_64"},
     passes(),
     "lib-2.0.x86_64 lib-2.0.i686",
     nullptr,
     nullptr},
    // Trials inside trials: the choice among the providers of v and w runs
    // trials at level 4 whose own deferred dependencies reach level 4 again.
    {"trials inside trials end",
     {"u a 2.0-1 x86_64; R w; P v, x", "u f 2.0 x86_64", "u f 2.0-1 x86_64; C a",
      "u b 2.0-1 x86_64; R a; P v", "u e 3.0-1 x86_64; R f; P w, x", "u d 1.0-1 x86_64; R x; P w",
      "u d 1.0.1-1 x86_64; R nothere = 1.0-1; P v", "u g 1.1-1 x86_64; P w",
      "u c 2.0-1 x86_64; R d >= 1.0-1; P v", "u top 2.0-1 x86_64; R v"},
     {"top-2.0-1.x86_64"},
     passes(),
     "top-2.0-1.x86_64 a-2.0-1.x86_64 g-1.1-1.x86_64",
     nullptr,
     "no trial: a trial around this one tries",
     PackageFormat::DEB},
    // Relations of Debian packages compare in Debian's order, as dpkg
    // checks them: "~" sorts before the end of the text, a missing revision
    // is older than any, and a provide without a version meets no
    // requirement with one.
    {"Debian: a version before 2.0~ is no 2.0-1",
     {"u app 1.0-1 amd64; R lib (<< 2.0~)", "u lib 2.0-1 amd64"},
     {"app-1.0-1.amd64"},
     passes(),
     nullptr,
     "err_deps_resolve_build",
     nullptr,
     PackageFormat::DEB},
    {"Debian: 1.0-1 is later than 1.0",
     {"u app 1.0-1 amd64; R lib (<= 1.0)", "u lib 1.0-1 amd64"},
     {"app-1.0-1.amd64"},
     passes(),
     nullptr,
     "err_deps_resolve_build",
     nullptr,
     PackageFormat::DEB},
    {"Debian: a release candidate comes before the release",
     {"u app 1.0-1 amd64; R lib (>= 2.0~rc1)", "u lib 2.0-1 amd64"},
     {"app-1.0-1.amd64"},
     passes(),
     "app-1.0-1.amd64 lib-2.0-1.amd64",
     nullptr,
     nullptr,
     PackageFormat::DEB},
    {"Debian: a versioned provide compares in Debian's order",
     {"u app 1.0-1 amd64; R virt >= 2.0", "u impl 1.0-1 amd64; P virt (= 2.0~beta1)"},
     {"app-1.0-1.amd64"},
     passes(),
     nullptr,
     "err_deps_resolve_build",
     nullptr,
     PackageFormat::DEB},
    {"Debian: a provide without a version meets no versioned requirement",
     {"u app 1.0-1 amd64; R virt (>= 1.0)", "u impl 1.0-1 amd64; P virt"},
     {"app-1.0-1.amd64"},
     passes(),
     nullptr,
     "err_deps_resolve_build",
     nullptr,
     PackageFormat::DEB},
    // A removal takes along the installed packages that need what it
    // removes, but never one the plan needs itself.
    {"a removal does not take along what the plan needs",
     {"s base 1.0-1 amd64", "s mid 1.0-1 amd64; R base", "u top 1.0-1 amd64; R mid; C base"},
     {"top-1.0-1.amd64"},
     passes(true),
     nullptr,
     "err_deps_resolve_build",
     nullptr,
     PackageFormat::DEB},
    {"a removal takes along the installed packages the plan does not need",
     {"s base 1.0-1 amd64", "s mid 1.0-1 amd64; R base", "u top 1.0-1 amd64; C base"},
     {"top-1.0-1.amd64"},
     passes(true),
     "top-1.0-1.amd64 dummy_obsoleter_base-0.0 dummy_obsoleter_mid-0.0",
     nullptr,
     nullptr,
     PackageFormat::DEB},
    {"a package the plan adds later does not bring back what a removal took along",
     {"s base 1.0-1 amd64", "s mid 1.0-1 amd64; R base", "u a 1.0-1 amd64; C base",
      "u b 1.0-1 amd64; R x", "u x 1.0-1 amd64; R mid"},
     {"a-1.0-1.amd64", "b-1.0-1.amd64"},
     passes(true),
     nullptr,
     "err_deps_resolve_build",
     nullptr,
     PackageFormat::DEB},
    {"the plan takes another provider when a removal takes the installed one along",
     {"s base 1.0-1 amd64", "s mid 1.0-1 amd64; R base; P virt", "u alt 1.0-1 amd64; P virt",
      "u top 1.0-1 amd64; R virt; C base"},
     {"top-1.0-1.amd64"},
     passes(true),
     "top-1.0-1.amd64 dummy_obsoleter_base-0.0 dummy_obsoleter_mid-0.0 alt-1.0-1.amd64",
     nullptr,
     nullptr,
     PackageFormat::DEB},
    // An installed version that the plan replaces by an older one is
    // checked as one it replaces by a newer one.
    {"a downgrade breaks an installed package, removal off",
     {"s lib 2.0-1 amd64", "s user 1.0-1 amd64; R lib (>= 2.0)", "u lib 1.0-1 amd64",
      "u app 1.0-1 amd64; R lib (<< 2.0)"},
     {"app-1.0-1.amd64"},
     passes(),
     nullptr,
     "err_deps_badpkg",
     nullptr,
     PackageFormat::DEB},
    {"a downgrade breaks an installed package, removal on",
     {"s lib 2.0-1 amd64", "s user 1.0-1 amd64; R lib (>= 2.0)", "u lib 1.0-1 amd64",
      "u app 1.0-1 amd64; R lib (<< 2.0)"},
     {"app-1.0-1.amd64"},
     passes(true),
     "app-1.0-1.amd64 lib-1.0-1.amd64 dummy_obsoleter_user-0.0",
     nullptr,
     nullptr,
     PackageFormat::DEB},
    // "Provides: mta, Conflicts: mta": one provider of mta at a time.
    {"another provider of a name an installed package provides and conflicts with, removal off",
     {"s postfix 3.7-1 amd64; P mta; C mta", "u exim4 4.96-1 amd64; P mta"},
     {"exim4-4.96-1.amd64"},
     passes(),
     nullptr,
     "err_deps_badpkg",
     nullptr,
     PackageFormat::DEB},
    {"another provider of a name an installed package provides and conflicts with, removal on",
     {"s postfix 3.7-1 amd64; P mta; C mta", "u exim4 4.96-1 amd64; P mta"},
     {"exim4-4.96-1.amd64"},
     passes(true),
     "exim4-4.96-1.amd64 dummy_obsoleter_postfix-0.0",
     nullptr,
     nullptr,
     PackageFormat::DEB},
    {"Debian: the upgrade of a package that provides and conflicts with a name",
     {"s postfix 3.7-1 amd64; P mta; C mta", "u postfix 3.8-1 amd64; P mta; C mta"},
     {"postfix-3.8-1.amd64"},
     passes(),
     "postfix-3.8-1.amd64",
     nullptr,
     nullptr,
     PackageFormat::DEB},
    {"RPM: the upgrade of a package that provides and conflicts with a name",
     {"s postfix 3.7-1 x86_64; P mta; C mta", "u postfix 3.8-1 x86_64; P mta; C mta"},
     {"postfix-3.8-1.x86_64"},
     passes(),
     "postfix-3.8-1.x86_64",
     nullptr,
     nullptr},
    {"Debian: a conflict before 2.0~ leaves an installed 2.0-1 alone",
     {"u app 1.0-1 amd64; C lib (<< 2.0~)", "s lib 2.0-1 amd64"},
     {"app-1.0-1.amd64"},
     passes(),
     "app-1.0-1.amd64",
     nullptr,
     nullptr,
     PackageFormat::DEB},
};

class ResolverScenarios : public ::testing::Test {
  protected:
    // The log file lies in the temporary directory. The level has to be DEBUG because rows look
    // for texts that tell how the resolver decided, and these would be missing from a log kept at
    // a coarser level.
    ResolverScenarios() : log_(dir_.file("test.log")) { Log::file_level = Log::DEBUG; }
    // Must be declared before log_: members are built in this order and destroyed in reverse, so
    // the directory exists before the log file is opened in it and outlasts the log.
    TempDir dir_;
    TestLog log_;
};

// Walks the whole table in one test. The checks are EXPECT and not ASSERT, so a row that fails
// does not keep the later ones from running.
TEST_F(ResolverScenarios, EachScenarioGivesItsListOrError) {
    for (const Scenario& scenario : kScenarios) {
        // Holds until the end of this turn of the loop, so it also labels failures raised inside
        // ScenarioRepository, such as an unknown package name.
        SCOPED_TRACE(scenario.name);
        // Comes before the repository is built and resolved. Several rows look for the same text,
        // for example the one about a provide with a higher version, and a line left by an earlier
        // row would satisfy a later one.
        log_.restart();
        // Built anew for each row, so no package object carries over from one resolution to the
        // next. It owns the packages, and the pointers in the request are valid only while it
        // lives.
        ScenarioRepository scenarioRepository(scenario.packages, scenario.format);
        cpkgs_t requested;
        // A name that matches no package makes find record a failure and return null, which still
        // goes into the request; look at that failure first when a new row misbehaves.
        for (const std::string& name : scenario.requested)
            requested.push_back(scenarioRepository.find(name));
        // Only one of the two gets filled: result when the resolver returns, failure when it
        // throws. An empty failure thus means that no error came.
        std::string result, failure;
        try {
            // Printed at once, while the repository that owns the packages is still there; from
            // here on only text is compared. Only exceptions of type error are turned into an
            // outcome. Any other type leaves the loop, and the remaining rows do not run.
            result = printed(
                resolveScenario(scenarioRepository.repository, requested, scenario.options));
        } catch (const error& e) {
            failure = e.message();
        }
        if (scenario.expected) {
            // The error text is added to the output because a row that throws unexpectedly has an
            // empty result, which alone would not tell why.
            EXPECT_EQ(scenario.expected, result) << failure;
            EXPECT_EQ("", failure);
        } else {
            const std::string text = Messages().get(scenario.error);
            // Messages are templates whose "%s" is filled with names, so only the fixed part
            // before the first one can be compared: of "Need %s now" that is "Need ". Without a
            // "%s", find gives npos and substr keeps the whole text.
            const std::string start = text.substr(0, text.find("%s"));
            // Position 0 means that the message begins with the fixed part; finding it further in
            // is not enough. If the resolver returned a list instead of throwing, failure is
            // empty, the search gives npos and the output shows that list.
            EXPECT_EQ(0u, failure.find(start)) << failure << " (result " << result << ")";
        }
        if (scenario.logged) {
            // A plain search for part of the log, so brackets and dots stand for themselves and a
            // row may give just a piece of a line, such as "conflict with each other".
            EXPECT_NE(std::string::npos, log_.text().find(scenario.logged))
                << "log lacks: " << scenario.logged;
        }
    }
}

}  // namespace
