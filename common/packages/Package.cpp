// One package as the system knows it: identity, type, version and its dependency lists.
#include "common/packages/Package.h"

#include <sstream>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/DebPackage.h"
#include "common/packages/DebVersion.h"
#include "common/packages/DependencyAlternatives.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/RPMPackage.h"
#include "common/text/StringUtils.h"
#include "headers/checked_pointer.h"

namespace {

/// The interned empty text, looked up once.
const char* emptyArch() {
    static const char* const empty = internString("");
    return empty;
}

}  // namespace

// The architecture starts as the interned empty text rather than null, because print reads its
// first character without a null check.
Package::Package(const std::string& name, Version* version)
    : name_(internString(name)), version_(version), arch_(emptyArch()) {}

Package::Package(const std::string& name, Version* version, RelationOrder order)
    : Package(name, version) {
    // Set in the body because a constructor that delegates to another can't initialize members
    // itself.
    relationOrder_ = order;
}

Package::Package(const std::string& name, const std::string& versionText)
    : Package(name, new Version(versionText)) {}

Package::~Package() = default;

const Version& Package::getVersion() const { return *checked_pointer<Version>(version_.get()); }

// Looks through the provides list alone. The dependency from selfProvide counts only if someone
// has also added it to that list.
bool Package::satisfies(const Dependency& dependency) const {
    for (const Dependency::ptr& provide : provides_) {
        if (dependency.matches(provide.get())) return true;
    }
    return false;
}

void Package::readInfo() {
    error e = error::internal();
    e << Messages().get("err_basepkg_noread");
    throw e;
}

Dependency::ptr Package::createDependency(std::string_view text) {
    if (!text.empty() && text[0] == '/')
        return Dependency::ptr(new DependencyFile(std::string(text), 0, "", this));
    return std::make_shared<DependencyLogical>(text, this);
}

std::unique_ptr<Package> Package::create(const std::string& name, const std::string& versionText,
                                         std::string fileName) {
    std::unique_ptr<Package> package;
    if (ends_with(fileName, ".rpm")) {
        package.reset(new RPMPackage(name, versionText));
    } else if (ends_with(fileName, ".deb")) {
        package.reset(new DebPackage(name, new DebVersion(versionText)));
    } else {
        error e;
        e << "Unable to create package object from file " << fileName;
        throw e;
    }
    package->setFileName(std::move(fileName));
    return package;
}

void Package::setArch(const std::string& arch) {
    // An empty argument is not the same as never calling this: a new package prints no
    // architecture, while setArch("") makes it print ".noarch".
    arch_ = internString(arch.empty() ? "noarch" : arch);
}

// The made-up name is stored, so later calls return the same text until setFileName replaces it;
// setting an empty name makes the next call build it again.
const std::string& Package::getFileName() {
    if (fileName_.empty()) fileName_ = fileNameText();
    return fileName_;
}

std::string Package::fileNameText() const {
    if (!fileName_.empty()) return fileName_;
    return std::string(name_) + "-" +
           (version_ ? version_->getEpochVersion() : std::string("(no version)"));
}

void Package::setBuildTime(const std::string& text) {
    buildTime_ = std::uint64_t(str_to_long(text));
}

void Package::setSize(const std::string& text) { size_ = str_to_long(text); }

// For writers only, as it creates the block on first use. Readers test extras_ themselves and fall
// back to an empty value, which keeps a lookup from allocating.
Package::Extras& Package::extras() {
    if (!extras_) extras_.reset(new Extras);
    return *extras_;
}

// Without extras the reference is to a shared static digest. A reference taken before the first
// setMD5 therefore doesn't show the digest set later.
const FileDigest& Package::getMD5() const {
    static const FileDigest absent;
    return extras_ ? extras_->md5 : absent;
}

void Package::setMD5(const char* text) {
    // Parsed before anything is changed, so a malformed text throws and leaves the old digest in
    // place.
    const FileDigest digest = FileDigest::fromText(text ? text : "");
    // Clearing a digest on a package without extras does nothing, which avoids allocating the
    // block just to hold an absent digest. If the block exists, the absent digest overwrites the
    // old one.
    if (extras_ || digest != FileDigest()) extras().md5 = digest;
}

std::ostream& Package::print(std::ostream& out) const {
    out << name_;
    if (version_) out << "-" << version_->toString();
    if (*arch_) out << "." << arch_;
    return out;
}

std::string Package::toString() const {
    std::ostringstream out;
    print(out);
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const Package& package) { return package.print(out); }

void Package::addDependency(dependencies_t& list, std::string_view text) {
    if (text.empty()) return;
    // createDependency is virtual, so a derived package can decide what kind of entry its texts
    // become.
    list.push_back(createDependency(text));
}

// Alternatives must be recognized before addDependency, which would hand the whole "a | b" text to
// createDependency as a single relation.
void Package::addRequire(std::string_view text) {
    if (isArtificialRequire(text)) return;
    if (DependencyAlternatives::isAlternatives(text)) {
        requires_.push_back(std::make_shared<DependencyAlternatives>(text, this));
        return;
    }
    addDependency(requires_, text);
}

void Package::addConflict(std::string_view text) { addDependency(conflicts_, text); }

void Package::addRequire(const char* text) {
    // The null check has to come first, since building a string_view from a null pointer is
    // undefined.
    if (text != nullptr) addRequire(std::string_view(text));
}

void Package::addProvide(const char* text) {
    if (text != nullptr) addDependency(provides_, text);
}

void Package::addConflict(const char* text) {
    if (text != nullptr) addConflict(std::string_view(text));
}

void Package::addObsolete(const char* text) {
    if (text != nullptr) addDependency(obsoletes_, text);
}

void Package::addProvideDependency(const Dependency::ptr& dependency) {
    provides_.push_back(dependency);
}

// Appends as is: neither the filter for artificial requires nor the split into alternatives in
// addRequire applies, so the caller does both where needed.
void Package::addRequireDependency(Dependency::ptr dependency) {
    requires_.push_back(std::move(dependency));
}

void Package::addConflictDependency(Dependency::ptr dependency) {
    conflicts_.push_back(std::move(dependency));
}

void Package::addObsoleteDependency(Dependency::ptr dependency) {
    obsoletes_.push_back(std::move(dependency));
}

void Package::reserveDependencies(std::size_t requires, std::size_t provides,
                                  std::size_t conflicts) {
    // vector::reserve takes a total, not an increment, hence the current size is added: 3 entries
    // and 5 announced ask for room for 8.
    requires_.reserve(requires_.size() + requires);
    provides_.reserve(provides_.size() + provides);
    conflicts_.reserve(conflicts_.size() + conflicts);
}

namespace {

Dependency::ptr entry(const Package::dependencies_t& list, unsigned index) {
    return index < list.size() ? list[index] : Dependency::ptr();
}

}  // namespace

Dependency::ptr Package::getRequire(unsigned index) const { return entry(requires_, index); }
Dependency::ptr Package::getProvide(unsigned index) const { return entry(provides_, index); }
Dependency::ptr Package::getConflict(unsigned index) const { return entry(conflicts_, index); }
Dependency::ptr Package::getObsolete(unsigned index) const { return entry(obsoletes_, index); }

// Later entries move down by one, so a loop that removes by index must look at the same index
// again. An index past the end is ignored.
void Package::removeRequire(unsigned index) {
    if (index < requires_.size()) requires_.erase(requires_.begin() + index);
}

void Package::clearDependencies() {
    requires_.clear();
    provides_.clear();
    conflicts_.clear();
    obsoletes_.clear();
}

// Only the pointers are copied, so each entry keeps the owner it had, and requiresFrom still
// credits a shared provide to that owner. The other package must not be this one, because the
// lists are emptied before they are read.
void Package::takeDependencies(const Package& other) {
    clearDependencies();
    requires_ = other.requires_;
    provides_ = other.provides_;
    conflicts_ = other.conflicts_;
    obsoletes_ = other.obsoletes_;
}

Dependency::ptr Package::selfProvide() {
    if (!selfProvideCache_) {
        // A package named "foo" whose version prints as "1.2" gives "foo = 1.2". Without a version
        // getVersion throws, and nothing is cached.
        selfProvideCache_ = createDependency(std::string(name_) + " = " + getVersion().toString());
    }
    return selfProvideCache_;
}

// Goes by the resolved providers stored in each require, not by matching texts, so it finds
// nothing until those are filled in. Owners are compared by address, and empty provider pointers
// are skipped.
bool Package::requiresFrom(const Package& other) const {
    for (const Dependency::ptr& require : requires_) {
        for (const Dependency::ptr& provider : require->resolved) {
            if (provider && provider->owner == &other) return true;
        }
    }
    return false;
}

void Package::setProperty(const std::string& name, const std::string& value) {
    extras().properties[name] = value;
}

// A property set to the empty text and a missing one look the same here; evaluateString searches
// the map itself because it must tell them apart.
std::string Package::getProperty(const std::string& name) const {
    if (!extras_) return std::string();
    auto found = extras_->properties.find(name);
    return found == extras_->properties.end() ? std::string() : found->second;
}

std::string Package::evaluateString(const std::string& text) const {
    return evaluateString(text, [](const std::string& value) { return value; });
}

// Copies the text piece by piece, with done marking the end of the part already handled. With b
// set to "7", "x[a[b]y" finds the closing bracket at 5 and the nearest opening one at 3, copies
// "x[a", adds "7", and ends with "y": "x[a7y".
std::string Package::evaluateString(
    const std::string& text,
    const std::function<std::string(const std::string&)>& transform) const {
    std::string result;
    std::size_t done = 0;
    for (;;) {
        const std::size_t open = text.find('[', done);
        const std::size_t close = open == std::string::npos ? open : text.find(']', open);
        // Also ends the loop for an opening bracket that is never closed; the rest of the text is
        // then appended unchanged after the loop.
        if (close == std::string::npos) break;
        // "[a[b]" names the property b: a name never holds a bracket.
        const std::size_t start = text.rfind('[', close);
        const std::string name = text.substr(start + 1, close - start - 1);
        const std::string* value = nullptr;
        if (extras_) {
            auto found = extras_->properties.find(name);
            if (found != extras_->properties.end()) value = &found->second;
        }
        result.append(text, done, start - done);
        if (value) {
            // Only property values are transformed. The text around them and names that match no
            // property are copied raw, so a quoting transform leaves those parts unquoted.
            result += transform(*value);
        } else {
            Log(Log::DEBUG) << "Package::evaluateString: " << *this << " has no property '" << name
                            << "' for '" << text << "'";
            result.append(text, start, close + 1 - start);
        }
        // The search goes on in the original text, not in the result, so brackets inside a value
        // are never expanded.
        done = close + 1;
    }
    return result + text.substr(done);
}

const std::set<std::string>& Package::getClasses() const {
    static const std::set<std::string> none;
    return extras_ ? extras_->classes : none;
}

// Pieces are added to the classes already present, and the set drops duplicates. Blanks around a
// comma are kept as part of the piece, and an empty text adds one empty class.
void Package::setClasses(const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos, and substr cuts the huge length off at the end of the
        // text. In "db,web" the first pass takes 2 characters from 0, the second everything from
        // 3.
        extras().classes.insert(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}
