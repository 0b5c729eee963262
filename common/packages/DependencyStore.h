#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "common/packages/DependencyLogical.h"

/// Logical dependencies made side by side in blocks of a fixed count, for
/// readers that make many of them in a row (the package records of a
/// mirror). Each dependency handed out shares the count of its block,
/// which lives while any of them is referenced: a dependency then costs its
/// own bytes, without a count and an allocation of its own. Entries never
/// move, as a block never holds more than it was made for.
class DependencyStore {
  public:
    /// Dependencies per block.
    static constexpr std::size_t kBlock = 256;

    /// A dependency made from the arguments of a DependencyLogical
    /// constructor; what that constructor throws leaves the store as it was.
    template <class... Args>
    Dependency::ptr make(Args&&... args) {
        if (block_ == nullptr || block_->size() == block_->capacity()) {
            block_ = std::make_shared<std::vector<DependencyLogical>>();
            block_->reserve(kBlock);
        }
        block_->emplace_back(std::forward<Args>(args)...);
        return Dependency::ptr(block_, &block_->back());
    }

  private:
    std::shared_ptr<std::vector<DependencyLogical>> block_;
};
