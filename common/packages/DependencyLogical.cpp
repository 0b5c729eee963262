// Dependencies on a name with an optional version relation, in the RPM and the Debian form.
#include "common/packages/DependencyLogical.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

#include "common/base/Log.h"
#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/DebVersion.h"
#include "common/packages/Package.h"
#include "headers/checked_pointer.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isOperatorChar(char c) { return c == '<' || c == '=' || c == '>'; }

bool isBlankOrParenthesis(char c) { return isBlank(c) || c == '(' || c == ')'; }

/// The relation of an operator as rpm reads it. "<<" and ">>" are the
/// strict relations (as the Debian tools write them), "=<" and "=>" the same
/// as "<=" and ">=".
int operatorRelation(std::string_view op) {
    if (op.size() == 1) {
        if (op[0] == '<') return DependencyLogical::LESS;
        if (op[0] == '>') return DependencyLogical::GREATER;
        return DependencyLogical::EQUAL;
    }
    if (op == "<<") return DependencyLogical::LESS;
    if (op == ">>") return DependencyLogical::GREATER;
    if (op == "=<") return DependencyLogical::LESS_EQUAL;
    if (op == "=>") return DependencyLogical::GREATER_EQUAL;
    if (op[0] == '<') return DependencyLogical::LESS_EQUAL;
    if (op[0] == '>') return DependencyLogical::GREATER_EQUAL;
    return DependencyLogical::EQUAL;
}

/// The relation of an operator inside Debian parentheses. dpkg still reads
/// the obsolete single "<" and ">" as "<=" and ">=".
int debianRelation(std::string_view op) {
    if (op == "<") return DependencyLogical::LESS_EQUAL;
    if (op == ">") return DependencyLogical::GREATER_EQUAL;
    return operatorRelation(op);
}

std::string_view trimmed(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

/// The dependency as a logical one, or null. Almost every dependency the
/// indexes compare is exactly a DependencyLogical: typeid answers that with
/// one comparison, the cast catches derived classes.
const DependencyLogical* asLogical(const Dependency* dependency) {
    if (dependency == nullptr) return nullptr;
    if (typeid(*dependency) == typeid(DependencyLogical))
        return static_cast<const DependencyLogical*>(dependency);
    return dynamic_cast<const DependencyLogical*>(dependency);
}

/// The versions of dependencies, one per version text, made on first use
/// and kept until the process ends, like the interned names. Relations
/// repeat their versions a lot ("libc6 (>= 2.36)" in most packages of a
/// system, a package's own version in its provides and its siblings'
/// requirements): a dependency then costs a pointer instead of a parsed
/// version of its own. Versions are never changed once made. Not locked,
/// as the string pool: one thread at a time reads and builds packages.
///
/// The index is an open-addressing table by the interned text's address
/// (linear probing, at most half full), as the string pool's own: a lookup
/// reads one or two slots of one array.
class VersionPool {
  public:
    const Version* intern(std::string_view text) {
        const char* key = internString(text);
        std::size_t at = slotOf(key);
        for (; slots_[at].key; at = (at + 1) & mask_) {
            if (slots_[at].key == key) return slots_[at].version.get();
        }
        // A text that is no version throws here, and nothing is stored.
        slots_[at] = Slot{key, std::make_unique<Version>(text)};
        const Version* version = slots_[at].version.get();
        if (++count_ * 2 > slots_.size()) grow();
        return version;
    }

  private:
    struct Slot {
        const char* key;  ///< the interned text; null for a free slot
        std::unique_ptr<Version> version;
    };

    std::size_t slotOf(const char* key) const {
        const std::uint64_t address = reinterpret_cast<std::uintptr_t>(key);
        return std::size_t((address * 0x9e3779b97f4a7c15ull) >> 32) & mask_;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (Slot& slot : old) {
            if (!slot.key) continue;
            std::size_t at = slotOf(slot.key);
            while (slots_[at].key) at = (at + 1) & mask_;
            slots_[at] = std::move(slot);
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::size_t mask_ = 1023;
    std::size_t count_ = 0;
};

const Version* internVersion(std::string_view text) {
    static VersionPool* pool = new VersionPool;  // lives until the process ends
    return pool->intern(text);
}

/// Whether the relations of owner (never null) compare in Debian's order.
bool ordersDebian(const Package* owner) {
    return owner->relationOrder() == Package::RelationOrder::DEBIAN;
}

/// The interned empty name, looked up once.
const char* emptyName() {
    static const char* const empty = internString("");
    return empty;
}

}  // namespace

DependencyLogical::DependencyLogical(std::string_view text, Package* owner_)
    : Dependency(owner_), debianOrder_(ordersDebian(owner)), name_(emptyName()) {
    if (text.empty()) {
        Log entry(Log::ERROR);
        entry << "Error: empty data for dependency of package " << static_cast<const void*>(owner_);
        if (owner_) entry << " " << *owner_;
        THROW_INTERNAL_ERROR("common/packages/DependencyLogical");
    }
    parse(text);
}

DependencyLogical::DependencyLogical(const DependencyLogical& other)
    : Dependency(other),
      relation_(other.relation_),
      debianOrder_(other.debianOrder_),
      version_(other.version_),
      name_(other.name_) {}

DependencyLogical::~DependencyLogical() = default;

DependencyLogical::DependencyLogical(std::string_view name, Relation relation,
                                     std::string_view version, Package* owner_)
    : Dependency(owner_),
      relation_(relation),
      debianOrder_(ordersDebian(owner)),
      version_(internVersion(version)),
      name_(internString(name)) {}

const Version& DependencyLogical::getVersion() const {
    return *checked_pointer<const Version>(version_);
}

void DependencyLogical::parse(std::string_view text) {
    version_ = nullptr;
    relation_ = NONE;
    if (parseParenthesized(text)) return;
    name_ = internString(text);

    std::size_t blank = text.size();
    while (blank > 0 && !isBlank(text[blank - 1])) --blank;
    if (blank <= 1) return;  // no blank after the first character
    --blank;

    std::size_t opEnd = blank;
    while (opEnd > 0 && isBlank(text[opEnd])) --opEnd;
    if (!isOperatorChar(text[opEnd])) return;

    std::size_t opStart = opEnd;
    while (opStart > 0 && !isBlank(text[opStart])) --opStart;
    const std::string_view op = text.substr(opStart + 1, opEnd - opStart);
    if (op.empty()) return;

    std::size_t nameEnd = opStart;
    while (nameEnd > 0 && isBlank(text[nameEnd])) --nameEnd;

    version_ = internVersion(text.substr(blank + 1));
    name_ = internString(text.substr(0, nameEnd + 1));
    relation_ = operatorRelation(op);
}

// The Debian form "name (OP version)", as dpkg lists versioned provides.
bool DependencyLogical::parseParenthesized(std::string_view text) {
    if (text.size() < 4 || text.back() != ')') return false;
    const std::size_t open = text.rfind('(');
    if (open == std::string_view::npos || open == 0 || !isBlank(text[open - 1])) return false;
    const std::string_view inside = trimmed(text.substr(open + 1, text.size() - open - 2));
    std::size_t opLength = 0;
    while (opLength < inside.size() && isOperatorChar(inside[opLength])) ++opLength;
    const std::string_view versionText = trimmed(inside.substr(opLength));
    const std::string_view name = trimmed(text.substr(0, open));
    if (opLength == 0 || versionText.empty() || name.empty() ||
        std::any_of(versionText.begin(), versionText.end(), isBlankOrParenthesis)) {
        return false;
    }
    version_ = internVersion(versionText);
    name_ = internString(name);
    relation_ = debianRelation(inside.substr(0, opLength));
    return true;
}

// Epochs count only when both sides carry one, or when the one present is
// not 0; a release missing on either side counts as equal.
int DependencyLogical::compareVersions(const Version& theirs) const {
    const Version& mine = *version_;
    int result = 0;
    if (mine.hasEpoch() && theirs.hasEpoch()) {
        result = mine.compareEpoch(theirs);
    } else if (mine.hasEpoch() && mine.getEpoch() != 0) {
        result = 1;
    } else if (theirs.hasEpoch() && theirs.getEpoch() != 0) {
        result = -1;
    }
    if (result != 0) return result;
    result = mine.compareVersion(theirs);
    if (result != 0) return result;
    if (mine.getRelease().empty() || theirs.getRelease().empty()) return 0;
    return mine.compareRelease(theirs);
}

const DependencyLogical* DependencyLogical::cast(const Dependency* dependency) {
    return asLogical(dependency);
}

bool DependencyLogical::matches(const Dependency* other) const {
    const DependencyLogical* provide = asLogical(other);
    if (provide == nullptr || provide->name_ != name_) return false;
    return meets(provide->relation_, provide->version_);
}

int DependencyLogical::compareVersionWith(const DependencyLogical& other) const {
    const Version& theirs = *checked_pointer<const Version>(other.version_);
    // Both texts are read where they lie: no copy, no allocation.
    if (debianOrder_) return DebVersion::compareTexts(getVersion().text(), theirs.text());
    return compareVersions(theirs);
}

bool DependencyLogical::meets(int relation, const Version* version) const {
    if (relation_ == NONE) return true;
    // dpkg takes a provide without a version to meet only unversioned
    // relations; rpm takes it to meet any.
    if (relation == NONE) return !debianOrder_;
    const int mine = relation_, theirs = relation;
    const int order = debianOrder_ ? DebVersion::compareTexts(version_->text(), version->text())
                                   : compareVersions(*version);
    if (order > 0) {
        return mine == LESS || mine == LESS_EQUAL || theirs == GREATER_EQUAL || theirs == GREATER;
    }
    if (order < 0) {
        return mine == GREATER_EQUAL || mine == GREATER || theirs == LESS || theirs == LESS_EQUAL;
    }
    // Equal versions: whether the two ranges share that version or its neighbourhood.
    static const bool table[5][5] = {
        {true, false, true, true, false},   // =
        {false, true, true, false, false},  // <
        {true, true, true, true, false},    // <=
        {true, false, true, true, true},    // >=
        {false, false, false, true, true},  // >
    };
    return table[mine - 1][theirs - 1];
}

std::size_t DependencyLogical::hash() const {
    const std::uint64_t p = reinterpret_cast<std::uintptr_t>(name_);
    return std::size_t(((p << 21) | (p >> 11)) * 5);
}

bool DependencyLogical::hasSameName(const Dependency* other) const {
    const DependencyLogical* logical = asLogical(other);
    return logical != nullptr && logical->name_ == name_;
}

bool DependencyLogical::isEqual(const ptr& other) const {
    const DependencyLogical* logical = asLogical(other.get());
    if (logical == nullptr || logical->name_ != name_ || logical->relation_ != relation_) {
        return false;
    }
    if (!version_ || !logical->version_) return !version_ && !logical->version_;
    return *version_ == *logical->version_;
}

Dependency::ptr DependencyLogical::clone() const {
    return std::make_shared<DependencyLogical>(*this);
}

const char* DependencyLogical::relationText(int relation) {
    switch (relation) {
        case EQUAL:
            return " = ";
        case LESS:
            return " < ";
        case LESS_EQUAL:
            return " <= ";
        case GREATER_EQUAL:
            return " >= ";
        case GREATER:
            return " > ";
        default:
            return "";
    }
}

void DependencyLogical::print(std::ostream& out) const {
    out << name_;
    if (!version_) return;
    if (relation_ == NONE) THROW_INTERNAL_ERROR("common/packages/DependencyLogical");
    out << relationText(relation_) << version_->toString();
}
