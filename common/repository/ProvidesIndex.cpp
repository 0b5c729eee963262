// Every provide of the repository's packages grouped by name: logical provides by name, file
// provides by directory and file name.
#include "common/repository/ProvidesIndex.h"

#include "common/base/error.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Package.h"
#include "common/progress/Progress.h"

namespace {

/// The name's hash mixed (the names' own hashes are interned addresses,
/// alike in their low bits): the high half places a name in the table, the
/// low half is its print.
std::uint64_t mixedHash(const Dependency& dependency) {
    return std::uint64_t(dependency.hash()) * UINT64_C(0x9E3779B97F4A7C15);
}

/// The facts of provide, listed by the package at place in the list.
ProvidesIndex::Facts factsOf(const Dependency& provide, const Package* lister,
                             std::uint32_t place) {
    Package* owner = provide.owner;
    if (owner != lister) place = ProvidesIndex::kNoPlace;
    const DependencyLogical* logical = DependencyLogical::cast(&provide);
    if (logical == nullptr)
        return ProvidesIndex::Facts{nullptr, owner->getName(), owner, DependencyLogical::NONE,
                                    place};
    return ProvidesIndex::Facts{logical->sharedVersion(), owner->getName(), owner,
                                logical->getRelation(), place};
}

}  // namespace

ProvidesIndex::Name ProvidesIndex::nameOf(const Dependency& dependency) {
    if (const DependencyLogical* logical = DependencyLogical::cast(&dependency))
        return Name{logical->getInternedName(), nullptr};
    if (const auto* file = dynamic_cast<const DependencyFile*>(&dependency))
        return Name{file->getDirectory(), file->getFileName()};
    THROW_INTERNAL_ERROR("common/repository/ProvidesIndex");
}

std::size_t ProvidesIndex::cellOf(const Name& name, std::uint64_t mixed) const {
    const std::size_t mask = cells_.size() - 1;
    for (std::size_t at = std::size_t(mixed >> 32) & mask;; at = (at + 1) & mask) {
        const Cell& cell = cells_[at];
        if (cell.group == kFree) return at;
        if (cell.print == std::uint32_t(mixed) && groups_[cell.group].name == name) return at;
    }
}

ProvidesIndex::Group& ProvidesIndex::enter(const Dependency& dependency) {
    const std::uint64_t mixed = mixedHash(dependency);
    const Name name = nameOf(dependency);
    Cell& cell = cells_[cellOf(name, mixed)];
    if (cell.group == kFree) {
        cell = Cell{std::uint32_t(mixed), std::uint32_t(groups_.size())};
        groups_.push_back(Group{name, 0, 0});
    }
    return groups_[cell.group];
}

const ProvidesIndex::Group* ProvidesIndex::lookup(const Dependency& dependency) const {
    if (groups_.empty()) return nullptr;
    const Cell& cell = cells_[cellOf(nameOf(dependency), mixedHash(dependency))];
    return cell.group == kFree ? nullptr : &groups_[cell.group];
}

void ProvidesIndex::rebuild(const std::vector<Package*>& packages) {
    if (provides_.use_count() > 1)
        provides_ = std::make_shared<provides_t>();
    else
        provides_->clear();
    facts_.clear();
    groups_.clear();
    // Room for as many names as there are provides, made once: growing the
    // table step by step costs more, the larger the repository, and a fixed
    // size would cost a small repository as much as a large one.
    std::size_t total = 0;
    for (const Package* package : packages) total += package->getProvides().size();
    std::size_t cells = 16;
    while (cells < total * 2) cells *= 2;
    cells_.assign(cells, Cell{0, kFree});
    groups_.reserve(total);
    try {
        for (const Package* package : packages) {
            Progress::interruption_point();
            for (const Dependency::ptr& provide : package->getProvides()) ++enter(*provide).count;
        }
    } catch (...) {
        groups_.clear();
        cells_.assign(16, Cell{0, kFree});
        throw;
    }
    std::uint32_t offset = 0;
    for (Group& group : groups_) {
        group.offset = offset;
        offset += group.count;
        group.count = 0;
    }
    provides_->resize(total);
    facts_.resize(total);
    for (std::size_t place = packages.size(); place-- > 0;) {
        const Package::dependencies_t& provides = packages[place]->getProvides();
        for (auto provide = provides.rbegin(); provide != provides.rend(); ++provide) {
            Group& group = enter(**provide);
            const std::uint32_t at = group.offset + group.count++;
            (*provides_)[at] = *provide;
            facts_[at] = factsOf(**provide, packages[place], std::uint32_t(place));
        }
    }
}

ProvidesIndex::Slice ProvidesIndex::slice(const Dependency& dependency) const {
    const Group* group = lookup(dependency);
    if (group == nullptr) return Slice();
    return Slice{group->offset, group->count};
}

ProvidesIndex::range_t ProvidesIndex::find(const Dependency& dependency) const {
    const Slice found = slice(dependency);
    return slice(found.first, found.count);
}
