// Requirements of alternatives ("a | b (>= 2.0)"), met by a package that meets any of them.
#include "common/packages/DependencyAlternatives.h"

#include <memory>
#include <sstream>
#include <utility>

#include "common/base/error.h"
#include "common/packages/DependencyLogical.h"

// Turns a text with "|" into a list of logical dependencies and answers each question about the
// whole by asking the members in turn. Matching needs one member to agree, while hasSameName and
// isEqual need the same number of members agreeing position by position, so "a | b" and "b | a"
// differ. Both constructors that build a list from outside input refuse fewer than two members.
DependencyAlternatives::DependencyAlternatives(std::string_view text, Package* owner)
    : Dependency(owner) {
    for (std::size_t at = 0;;) {
        // For "a | b (>= 2.0)" the first bar is at 2, so the member "a " is trimmed to "a"; the
        // search resumes at 3, finds no bar and takes the rest.
        const std::size_t bar = text.find('|', at);
        std::string_view member =
            text.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at);
        const std::size_t first = member.find_first_not_of(" \t");
        // Catches "a || b" and also "a |", where at equals the text's size: substr accepts that
        // position and gives an empty member.
        if (first == std::string_view::npos)
            THROW_INTERNAL_ERROR("common/packages/DependencyAlternatives");
        member = member.substr(first, member.find_last_not_of(" \t") - first + 1);
        members_.push_back(std::make_shared<DependencyLogical>(member, owner));
        if (bar == std::string_view::npos) break;
        at = bar + 1;
    }
    if (members_.size() < 2) THROW_INTERNAL_ERROR("common/packages/DependencyAlternatives");
}

DependencyAlternatives::DependencyAlternatives(std::vector<Dependency::ptr> members, Package* owner)
    : Dependency(owner), members_(std::move(members)) {
    if (members_.size() < 2) THROW_INTERNAL_ERROR("common/packages/DependencyAlternatives");
}

DependencyAlternatives::DependencyAlternatives(const DependencyAlternatives& other)
    : Dependency(other) {
    // Cloned rather than shared, so providers recorded in a member of the copy don't show up in
    // the original.
    for (const Dependency::ptr& member : other.members_) members_.push_back(member->clone());
}

DependencyAlternatives::~DependencyAlternatives() = default;

bool DependencyAlternatives::isAlternatives(std::string_view text) {
    return text.find('|') != std::string_view::npos;
}

std::vector<Dependency::ptr> DependencyAlternatives::membersOf(const Dependency::ptr& dependency) {
    if (const auto* alternatives = dynamic_cast<const DependencyAlternatives*>(dependency.get()))
        return alternatives->members_;
    // Lets callers loop over members without asking for the kind first; a null dependency comes
    // back as a list holding one null pointer.
    return {dependency};
}

std::string DependencyAlternatives::getName() const { return toString(); }

bool DependencyAlternatives::matches(const Dependency* other) const {
    for (const Dependency::ptr& member : members_)
        if (member->matches(other)) return true;
    return false;
}

std::size_t DependencyAlternatives::hash() const {
    // Depends on member order, as hasSameName does: two members hashing to 5 and 7 give (2 * 31 +
    // 5) * 31 + 7 = 2084. Versions don't enter, because the members hash their names only.
    std::size_t value = members_.size();
    for (const Dependency::ptr& member : members_) value = value * 31 + member->hash();
    return value;
}

bool DependencyAlternatives::hasSameName(const Dependency* other) const {
    const auto* alternatives = dynamic_cast<const DependencyAlternatives*>(other);
    if (alternatives == nullptr || alternatives->members_.size() != members_.size()) return false;
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (!members_[i]->hasSameName(alternatives->members_[i])) return false;
    return true;
}

bool DependencyAlternatives::isEqual(const ptr& other) const {
    const auto* alternatives = dynamic_cast<const DependencyAlternatives*>(other.get());
    if (alternatives == nullptr || alternatives->members_.size() != members_.size()) return false;
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (!members_[i]->isEqual(alternatives->members_[i])) return false;
    return true;
}

Dependency::ptr DependencyAlternatives::clone() const {
    return std::make_shared<DependencyAlternatives>(*this);
}

void DependencyAlternatives::print(std::ostream& out) const {
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (i > 0) out << " | ";
        members_[i]->print(out);
    }
}
