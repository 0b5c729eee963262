// The packages installed in the system as dpkg-query lists them from the dpkg database, read
// through the run's command runner.
#include "common/repository/SourceSysDeb.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DebVersion.h"
#include "common/packages/DependencyAlternatives.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/DependencyStore.h"
#include "common/packages/Package.h"
#include "common/progress/Progress.h"
#include "common/repository/ErrorContext.h"
#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"
#include "common/system/HeapReserve.h"

// The records of every package dpkg knows, as dpkg itself writes them from
// its database (the status file and its journal of updates): "Field: value"
// lines, a continued value on lines that start with a blank, and a blank
// line after each package. Asking for whole records costs dpkg-query less
// than a format of the few fields read here, whose names it looks up for
// every package. The relations of installed packages reach the resolver, so
// that no plan breaks what dpkg would refuse: an installed package's
// conflict, or a dependency of an installed package on what the plan
// upgrades or removes.
const char* const SourceSysDeb::kQueryCommand = "dpkg-query --status";

// Fields are asked for by name and separated by tabs: names, versions and
// architectures cannot hold blanks, tabs or line ends, and dpkg-query writes
// the relation fields as one line each, so each line is one package whatever
// its values.
const char* const SourceSysDeb::kFieldQueryCommand =
    "dpkg-query --show "
    "--showformat='${Status}\\t${Package}\\t${Version}\\t${Architecture}\\t${Provides}"
    "\\t${Depends}\\t${Pre-Depends}\\t${Conflicts}\\t${Breaks}\\n'";

namespace {

/// The fields of a package that the reader takes, in the order of the
/// field query's line.
constexpr std::string_view kFieldNames[] = {"Status",       "Package",   "Version",
                                            "Architecture", "Provides",  "Depends",
                                            "Pre-Depends",  "Conflicts", "Breaks"};
constexpr std::size_t kFields = sizeof(kFieldNames) / sizeof(kFieldNames[0]);

/// Where a field's name stands in kFieldNames.
constexpr std::size_t fieldIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < kFields && kFieldNames[i] != name) ++i;
    return i;
}

constexpr std::size_t kStatus = fieldIndex("Status"), kPackage = fieldIndex("Package"),
                      kVersion = fieldIndex("Version"), kArch = fieldIndex("Architecture"),
                      kProvides = fieldIndex("Provides"), kDepends = fieldIndex("Depends"),
                      kPreDepends = fieldIndex("Pre-Depends"), kConflicts = fieldIndex("Conflicts"),
                      kBreaks = fieldIndex("Breaks");
static_assert(kStatus < kFields && kPackage < kFields && kVersion < kFields && kArch < kFields &&
                  kProvides < kFields && kDepends < kFields && kPreDepends < kFields &&
                  kConflicts < kFields && kBreaks < kFields,
              "every field the reader names is one it takes");

/// One package as dpkg-query lists it, valid while it is handed on.
struct DpkgEntry {
    std::string_view status;  ///< "want flag state", such as "install ok installed"
    std::string_view name;
    std::string_view version;
    std::string_view arch;
    std::string_view provides;  ///< "a, b (= 1.0)"
    std::string_view depends;   ///< "libc6 (>= 2.36), a | b"
    std::string_view pre_depends;
    std::string_view conflicts;
    std::string_view breaks;
};

[[noreturn]] void fail(const std::string& text) {
    error e = error::system(error::REPEAT_MAY_HELP, error::STATE_UNSURE);
    e << text;
    throw e;
}

/// The entry of fields in the order of kFieldNames.
DpkgEntry entryOf(const std::string_view (&fields)[kFields]) {
    return DpkgEntry{fields[0], fields[1], fields[2], fields[3], fields[4],
                     fields[5], fields[6], fields[7], fields[8]};
}

/// A line of the field query.
DpkgEntry parseLine(std::string_view line) {
    std::string_view fields[kFields];
    std::size_t count = 0, start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (count == kFields) fail("Unexpected output of dpkg-query: " + std::string(line));
        fields[count++] = line.substr(start, tab - start);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (count != kFields) fail("Unexpected output of dpkg-query: " + std::string(line));
    return entryOf(fields);
}

/// Puts the packages of the record query together from its lines: the
/// fields the reader takes are kept until the blank line that ends their
/// package, the others passed over.
class StatusRecords {
  public:
    /// Takes the next line; at the blank line after a package, hands it to
    /// visit. A line that is neither a field, a continued value nor blank
    /// is not dpkg-query's.
    template <class Visit>
    void take(std::string_view line, Visit& visit) {
        if (line.empty()) return finish(visit);
        if (line.front() == ' ' || line.front() == '\t') {
            // A value continued: none of the fields taken is, as dpkg writes
            // them, but one that was is read as one value.
            if (current_ != nullptr) current_->append(" ").append(trimmed(line));
            return;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            fail("Unexpected output of dpkg-query: " + std::string(line));
        current_ = field(line.substr(0, colon));
        if (current_ != nullptr) current_->assign(trimmed(line.substr(colon + 1)));
        open_ = true;
    }

    /// Hands the last package on when the output ends without a blank line.
    template <class Visit>
    void finish(Visit& visit) {
        current_ = nullptr;
        if (!open_) return;
        open_ = false;
        std::string_view fields[kFields];
        for (std::size_t i = 0; i < kFields; ++i) fields[i] = values_[i];
        visit(entryOf(fields));  // on an error, nothing more is taken
        for (std::string& value : values_) value.clear();
    }

  private:
    /// Where the value of the named field goes; null for a field not taken.
    std::string* field(std::string_view name) {
        // Most lines are fields not taken: the first letter and the length
        // name the one field the line can be before a comparison of the
        // whole name.
        std::size_t i = kFields;
        switch (name.front()) {
            case 'S':
                i = kStatus;
                break;
            case 'P':
                i = name.size() == kFieldNames[kPackage].size()    ? kPackage
                    : name.size() == kFieldNames[kProvides].size() ? kProvides
                                                                   : kPreDepends;
                break;
            case 'V':
                i = kVersion;
                break;
            case 'A':
                i = kArch;
                break;
            case 'D':
                i = kDepends;
                break;
            case 'C':
                i = kConflicts;
                break;
            case 'B':
                i = kBreaks;
                break;
            default:
                return nullptr;
        }
        return name == kFieldNames[i] ? &values_[i] : nullptr;
    }

    static std::string_view trimmed(std::string_view text) {
        std::size_t first = 0, last = text.size();
        while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
        while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
        return text.substr(first, last - first);
    }

    std::string values_[kFields];
    std::string* current_ = nullptr;
    bool open_ = false;  ///< a package has begun and not yet been handed on
};

// The small scans below test bytes directly: the standard find_first_of
// calls memchr on its set once per byte, a cost that showed in every fill.

bool isWordBlank(char c) { return c == ' ' || c == '\t'; }

/// Blanks around the entries of a relation field.
bool isRelationBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Where a relation entry's name ends: at the first blank or "(", or at
/// the end.
std::size_t nameEnd(std::string_view entry) {
    std::size_t end = 0;
    while (end < entry.size() && entry[end] != ' ' && entry[end] != '(') ++end;
    return end;
}

/// The next word of text from *at, blanks before it skipped.
std::string_view nextWord(std::string_view text, std::size_t* at) {
    std::size_t begin = *at;
    while (begin < text.size() && isWordBlank(text[begin])) ++begin;
    std::size_t end = begin;
    while (end < text.size() && !isWordBlank(text[end])) ++end;
    *at = end;
    return text.substr(begin, end - begin);
}

/// Wanted installed or held, without an error flag, and in dpkg's state
/// "installed". Every other state is a package dpkg has not finished with:
/// one whose configuration files alone are left or that was never unpacked,
/// but also one that is unpacked, half installed, half configured (its
/// postinst failed, or the run was cut) or waiting for triggers. Such a
/// package is not installed, so that a component made of it is not taken
/// for up to date and the next run that selects it has apt-get finish it.
bool isInstalled(std::string_view status) {
    if (status == "install ok installed") return true;  // almost every package
    std::size_t at = 0;
    const std::string_view want = nextWord(status, &at);
    const std::string_view flag = nextWord(status, &at);
    const std::string_view state = nextWord(status, &at);
    return (want == "install" || want == "hold") && flag == "ok" && state == "installed" &&
           nextWord(status, &at).empty();
}

/// A package dpkg left in a state between not installed and installed
/// (unpacked, half-installed, half-configured, triggers-awaited or
/// triggers-pending), whatever is wanted of it, or one that it flags to be
/// installed again.
bool isUnfinished(std::string_view status) {
    std::size_t at = 0;
    nextWord(status, &at);
    const std::string_view flag = nextWord(status, &at);
    const std::string_view state = nextWord(status, &at);
    if (state.empty() || state == "not-installed" || state == "config-files") return false;
    return state != "installed" || flag == "reinstreq";
}

/// dpkg keeps nothing of the package but its selection: a package never
/// installed, or one whose first unpack it rolled back (apt-get had selected
/// it for installation).
bool isAbsent(std::string_view status) {
    std::size_t at = 0;
    nextWord(status, &at);
    const std::string_view flag = nextWord(status, &at);
    return flag == "ok" && nextWord(status, &at) == "not-installed";
}

/// An unfinished package whose files are not all there: half installed
/// (whatever its selection: a removal cut while its files went leaves one
/// selected for removal, which a run that asks for it again can only finish
/// from its package file), or flagged to be reinstalled while still wanted.
bool needsReinstall(std::string_view status) {
    std::size_t at = 0;
    const std::string_view want = nextWord(status, &at);
    const std::string_view flag = nextWord(status, &at);
    const std::string_view state = nextWord(status, &at);
    return state == "half-installed" ||
           ((want == "install" || want == "hold") && flag == "reinstreq");
}

/// The packages read take about this much heap for each byte of the status
/// file: 3.7 where the descriptions are short, as in a generated database,
/// and about 1.2 on a real system, whose descriptions are long.
const std::size_t kHeapPerStatusByte = 4;

/// dpkg-query reports an empty database, and success, when the status file
/// is missing; an installed system always has one. Returns its size.
std::size_t checkStatusFile() {
    const char* dir = std::getenv("DPKG_ADMINDIR");
    const std::string path = std::string(dir && *dir ? dir : "/var/lib/dpkg") + "/status";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("Can't read the dpkg status file " + path + ": " + std::strerror(errno));
    struct stat facts {};
    const bool regular = ::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode);
    ::close(fd);
    if (!regular) fail("The dpkg status file " + path + " is not a regular file");
    return std::size_t(facts.st_size);
}

/// How one query of dpkg-query went: its exit code, whether it wrote
/// anything, and the first error of its output.
struct QueryRun {
    int code = 0;
    bool wrote = false;
    std::exception_ptr bad;
};

/// Runs a query and hands each line of its output to take while it runs.
/// The first error of a line waits until the exit code is known (later
/// lines are read and left alone): a failing dpkg-query is reported as such
/// whatever it wrote.
template <class Take>
QueryRun runQuery(CommandRunner& runner, const char* query, Take take) {
    const std::unique_ptr<RunningCommand> command = runner.start(query);
    QueryRun run;
    command->eachLine([&](std::string_view line) {
        run.wrote = true;
        if (run.bad) return;
        try {
            take(line);
        } catch (const error&) {
            run.bad = std::current_exception();
        }
    });
    run.code = command->close();
    return run;
}

/// Names, versions and architectures hold no blanks; dpkg-query passes a
/// bad architecture on with a warning.
void checkWords(const DpkgEntry& entry) {
    for (const std::string_view word : {entry.name, entry.version, entry.arch}) {
        for (const char c : word)
            if (c == ' ' || c == '\t')
                fail("Unexpected output of dpkg-query: a blank in the package " +
                     std::string(entry.name) + " " + std::string(entry.version) + " " +
                     std::string(entry.arch));
    }
}

/// Hands every package dpkg knows to visit while dpkg-query runs, and
/// returns once dpkg-query ended well. dpkg-query before 1.19.1 lists
/// records only for packages named to it: it refuses the record query, and
/// writes nothing, and the field query takes its place.
template <class Visit>
void queryDpkg(CommandRunner& runner, Visit visit) {
    auto checked = [&visit](const DpkgEntry& entry) {
        checkWords(entry);
        visit(entry);
    };
    StatusRecords records;
    QueryRun run = runQuery(runner, SourceSysDeb::kQueryCommand,
                            [&](std::string_view line) { records.take(line, checked); });
    if (run.code == 0 && !run.bad) records.finish(checked);
    if (run.code != 0 && !run.wrote) {
        run = runQuery(runner, SourceSysDeb::kFieldQueryCommand,
                       [&](std::string_view line) { checked(parseLine(line)); });
    }
    if (run.code != 0) fail("dpkg-query command failed");
    if (run.bad) std::rethrow_exception(run.bad);
}

/// Calls visit with each entry of a relation field, trimmed, empty ones
/// left out.
template <class Visit>
void forEachRelation(std::string_view field, Visit visit) {
    std::size_t start = 0;
    while (start < field.size()) {
        const std::size_t end = std::min(field.find(',', start), field.size());
        std::size_t first = start, last = end;
        while (first < last && isRelationBlank(field[first])) ++first;
        while (last > first && isRelationBlank(field[last - 1])) --last;
        if (first < last) visit(field.substr(first, last - first));
        start = end + 1;
    }
}

/// How many entries a relation field has at most.
std::size_t entryCount(std::string_view field) {
    if (field.empty()) return 0;
    std::size_t count = 1;
    // Entries are tens of bytes long: a search finds each comma sooner
    // than a test of every byte.
    for (std::size_t comma = field.find(','); comma != std::string_view::npos;
         comma = field.find(',', comma + 1))
        ++count;
    return count;
}

/// A relation entry without the architecture qualifier of its name
/// ("python3:any (>= 3.9)" is "python3 (>= 3.9)"): the entry itself when it
/// has none, else the text put together in scratch.
std::string_view withoutArchQualifier(std::string_view entry, std::string& scratch) {
    const std::size_t name_end = nameEnd(entry);
    const std::size_t colon = entry.substr(0, name_end).find(':');
    if (colon == std::string_view::npos) return entry;
    scratch.assign(entry.substr(0, colon));
    scratch.append(entry.substr(name_end));
    return scratch;
}

/// A relation entry in the form dpkg writes it: a name, an architecture
/// qualifier perhaps, and a version relation perhaps ("libc6 (>= 2.36)",
/// "python3:any"), split.
struct PlainRelation {
    std::string_view name;  ///< without the qualifier
    DependencyLogical::Relation relation = DependencyLogical::NONE;
    std::string_view version;  ///< empty without a relation
};

/// What a byte can be part of: bit 1 a package name or an architecture,
/// bit 2 a version.
class ByteClasses {
  public:
    constexpr ByteClasses() : classes_() {
        for (int c = 0; c < 256; ++c) {
            const bool alnum =
                (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
            const bool name = alnum || c == '-' || c == '.' || c == '+' || c == '~' || c == '_';
            const bool version = alnum || c == '.' || c == '-' || c == '+' || c == '~' || c == ':';
            classes_[c] = (name ? kName : 0) | (version ? kVersion : 0);
        }
    }
    constexpr bool isName(char c) const { return classes_[static_cast<unsigned char>(c)] & kName; }
    constexpr bool isVersion(char c) const {
        return classes_[static_cast<unsigned char>(c)] & kVersion;
    }

  private:
    static constexpr unsigned char kName = 1, kVersion = 2;
    unsigned char classes_[256];
};

constexpr ByteClasses kByteClasses;

bool isNameByte(char c) { return kByteClasses.isName(c); }

bool isVersionByte(char c) { return kByteClasses.isVersion(c); }

/// The relation of an operator as dpkg writes it; NONE for any other text.
DependencyLogical::Relation writtenRelation(std::string_view op) {
    if (op == ">=") return DependencyLogical::GREATER_EQUAL;
    if (op == "=") return DependencyLogical::EQUAL;
    if (op == "<<") return DependencyLogical::LESS;
    if (op == "<=") return DependencyLogical::LESS_EQUAL;
    if (op == ">>") return DependencyLogical::GREATER;
    return DependencyLogical::NONE;
}

/// Splits an entry of the form dpkg writes: "name", "name:arch" (only where
/// the qualifier is dropped) or either followed by " (op version)" with one
/// of dpkg's five operators. False for any other text, which the general
/// parser of dependencies reads as before; both read such an entry alike.
bool splitPlainRelation(std::string_view entry, bool dropQualifier, PlainRelation* out) {
    std::size_t at = 0;
    while (at < entry.size() && isNameByte(entry[at])) ++at;
    if (at == 0) return false;
    out->name = entry.substr(0, at);
    if (at < entry.size() && entry[at] == ':') {
        if (!dropQualifier) return false;
        const std::size_t qualifier = ++at;
        while (at < entry.size() && isNameByte(entry[at])) ++at;
        if (at == qualifier) return false;
    }
    out->relation = DependencyLogical::NONE;
    out->version = std::string_view();
    if (at == entry.size()) return true;
    // " (op version)"
    if (entry.size() - at < 6 || entry[at] != ' ' || entry[at + 1] != '(' || entry.back() != ')')
        return false;
    const std::string_view inside = entry.substr(at + 2, entry.size() - at - 3);
    const std::size_t blank = inside.find(' ');
    if (blank == std::string_view::npos) return false;
    out->relation = writtenRelation(inside.substr(0, blank));
    out->version = inside.substr(blank + 1);
    if (out->relation == DependencyLogical::NONE || out->version.empty()) return false;
    return std::all_of(out->version.begin(), out->version.end(), isVersionByte);
}

/// Room that the reader lends to the making of each package; the logical
/// dependencies of all packages are made side by side in its store.
struct Scratch {
    std::string text;
    DependencyStore dependencies;
};

/// The dependency of an entry split by splitPlainRelation, owned by owner.
Dependency::ptr plainDependency(const PlainRelation& relation, Package* owner, Scratch& scratch) {
    if (relation.relation == DependencyLogical::NONE)
        return scratch.dependencies.make(relation.name, owner);
    return scratch.dependencies.make(relation.name, relation.relation, relation.version, owner);
}

/// One relation of a requirement, its qualifier dropped.
Dependency::ptr requireMember(std::string_view relation, Package& package, Scratch& scratch) {
    PlainRelation plain;
    if (splitPlainRelation(relation, true, &plain))
        return plainDependency(plain, &package, scratch);
    return std::make_shared<DependencyLogical>(withoutArchQualifier(relation, scratch.text),
                                               &package);
}

/// A requirement of alternatives ("a | b (>= 2)"): any of them meets it.
Dependency::ptr alternativesOf(std::string_view relation, Package& package, Scratch& scratch) {
    std::vector<Dependency::ptr> members;
    for (std::size_t at = 0;;) {
        const std::size_t bar = relation.find('|', at);
        std::string_view member =
            relation.substr(at, bar == std::string_view::npos ? bar : bar - at);
        while (!member.empty() && isRelationBlank(member.front())) member.remove_prefix(1);
        while (!member.empty() && isRelationBlank(member.back())) member.remove_suffix(1);
        if (member.empty())
            fail("dpkg-query lists an empty alternative in: " + std::string(relation));
        members.push_back(requireMember(member, package, scratch));
        if (bar == std::string_view::npos) break;
        at = bar + 1;
    }
    return std::make_shared<DependencyAlternatives>(std::move(members), &package);
}

/// The requirements: Depends and Pre-Depends, an entry of alternatives as
/// one requirement that any of them meets.
void addRequires(Package& package, const DpkgEntry& entry, Scratch& scratch) {
    PlainRelation plain;
    for (const std::string_view field : {entry.pre_depends, entry.depends}) {
        forEachRelation(field, [&](std::string_view relation) {
            if (relation.find('|') != std::string_view::npos)
                package.addRequireDependency(alternativesOf(relation, package, scratch));
            else if (splitPlainRelation(relation, true, &plain))
                package.addRequireDependency(plainDependency(plain, &package, scratch));
            else
                package.addRequire(withoutArchQualifier(relation, scratch.text));
        });
    }
}

/// The conflicts: Conflicts and Breaks, those on names the package provides
/// too (the usual form of "only one provider at a time"): they are conflicts
/// with every other provider. dpkg never takes a package to conflict with
/// itself; nor does the repository (Repository::findConflictsOf).
void addConflicts(Package& package, const DpkgEntry& entry, Scratch& scratch) {
    for (const std::string_view field : {entry.conflicts, entry.breaks}) {
        forEachRelation(field, [&](std::string_view relation) {
            PlainRelation plain;
            if (splitPlainRelation(relation, true, &plain))
                package.addConflictDependency(plainDependency(plain, &package, scratch));
            else
                package.addConflict(withoutArchQualifier(relation, scratch.text));
        });
    }
}

/// An installed package, made directly from its fields: a ".deb" file name
/// makes it a Debian package (architecture "all" when dpkg names none); one
/// provide per entry of the list, and last the package's own name at its
/// version. dpkg lists only the declared provides, but requirements and
/// conflicts name installed packages by their own names too (rpm lists that
/// provide itself); without it an installed package would meet no
/// requirement on its name and clash with nothing. Then its requirements
/// and conflicts.
std::unique_ptr<Package> makePackage(const DpkgEntry& entry, Scratch& scratch) {
    const std::string name(entry.name), version(entry.version);
    if (name.empty() || version.empty())
        fail("dpkg-query lists a package without a name or a version: " + name);
    std::unique_ptr<Package> package = Package::create(name, version, name + "_installed.deb");
    package->setArch(entry.arch.empty() ? std::string("all") : std::string(entry.arch));
    package->setType(Package::SYSTEM);
    Package* const owner = package.get();
    const std::size_t requires = entryCount(entry.pre_depends) + entryCount(entry.depends),
                      provides = entryCount(entry.provides) + 1,
                      conflicts = entryCount(entry.conflicts) + entryCount(entry.breaks);
    owner->reserveDependencies(requires, provides, conflicts);
    PlainRelation plain;
    forEachRelation(entry.provides, [&](std::string_view provide) {
        // Provides keep a qualifier as written, as the general parser does.
        owner->addProvideDependency(splitPlainRelation(provide, false, &plain)
                                        ? plainDependency(plain, owner, scratch)
                                        : std::make_shared<DependencyLogical>(provide, owner));
    });
    owner->addProvideDependency(
        scratch.dependencies.make(entry.name, DependencyLogical::EQUAL, entry.version, owner));
    addRequires(*owner, entry, scratch);
    addConflicts(*owner, entry, scratch);
    return package;
}

/// Runs work; an `error` from it gets the text of "err_deb_info_brief" on
/// top, its codes unchanged.
template <class Work>
auto withDebContext(Work work) -> decltype(work()) {
    return withErrorContext("err_deb_info_brief", error::CLASS_UNSET, error::REPEAT_UNSET,
                            error::STATE_UNSET, error::SUPPORT_UNSET, work);
}

}  // namespace

SourceSysDeb::SourceSysDeb(Repository* repository, CommandRunner& runner)
    : Source(repository), runner_(runner) {}

void SourceSysDeb::readSystemPackagesBrief() {
    showProgressStep("check_system_packages", Messages().get("check_system_packages"));
    Log(Log::WARNING) << "DebRepository: readSystemPackagesBrief: execute " << kQueryCommand;
    withDebContext([this] {
        // The whole list is read in one go: its heap is prepared at once.
        const HeapReserve reserve(checkStatusFile() * kHeapPerStatusByte);
        std::vector<std::unique_ptr<Package>> packages;
        std::map<std::string, std::string> unfinished;
        std::set<std::string> reinstalled;
        Scratch scratch;
        queryDpkg(runner_, [&](const DpkgEntry& entry) {
            if (isInstalled(entry.status)) {
                packages.push_back(makePackage(entry, scratch));
            } else if (isUnfinished(entry.status)) {
                Log(Log::WARNING) << "dpkg has not finished with the package " << entry.name
                                  << " " << entry.version << " (" << entry.status
                                  << "): it is not taken as installed";
                unfinished[std::string(entry.name)] = std::string(entry.version);
                if (needsReinstall(entry.status)) reinstalled.insert(std::string(entry.name));
            }
        });
        // An installed system has at least dpkg itself: an empty list is a
        // damaged or wrong database, never "nothing installed".
        if (packages.empty()) fail("The dpkg database lists no installed package");
        repository().adoptPackages(std::move(packages), this);
        repository().setUnfinishedPackages(std::move(unfinished));
        repository().setReinstalledPackages(std::move(reinstalled));
    });
}

void SourceSysDeb::startBriefQueryAhead() { runner_.startAhead(kQueryCommand); }

void SourceSysDeb::readSystemPackagesFull() { readBriefOnce(); }

std::string SourceSysDeb::installedVersion(const std::string& name) const {
    return withDebContext([this, &name] {
        std::string best;
        checkStatusFile();
        queryDpkg(runner_, [&](const DpkgEntry& entry) {
            if (entry.name != name || !isInstalled(entry.status)) return;
            if (best.empty() || DebVersion::compareTexts(entry.version, best) > 0)
                best = entry.version;
        });
        return best;
    });
}

std::vector<std::string> SourceSysDeb::unfinishedPackages(CommandRunner& runner) {
    return readStates(runner).unfinished;
}

std::string SourceSysDeb::packageStates(CommandRunner& runner) {
    return readStates(runner).states;
}

SourceSysDeb::States SourceSysDeb::readStates(CommandRunner& runner) {
    return withDebContext([&runner] {
        States read;
        checkStatusFile();
        queryDpkg(runner, [&](const DpkgEntry& entry) {
            if (isAbsent(entry.status)) return;
            for (std::string_view field : {entry.name, entry.arch, entry.version})
                read.states.append(field.data(), field.size()) += ' ';
            read.states.append(entry.status.data(), entry.status.size()) += '\n';
            if (!isUnfinished(entry.status)) return;
            std::size_t at = 0;
            nextWord(entry.status, &at);
            nextWord(entry.status, &at);
            read.unfinished.push_back(std::string(entry.name) + " " + std::string(entry.version) +
                                      " (" + std::string(nextWord(entry.status, &at)) + ")");
        });
        return read;
    });
}
