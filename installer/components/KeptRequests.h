#pragma once

#include <utility>
#include <vector>

#include "installer/components/ComponentManager.h"

/// The components' own requests of a tree as they were when it was made,
/// put back when it goes unless keep() was called: a choice that is not
/// taken (it still waits for the operator's answer, it chooses nothing, or
/// it failed half-way) leaves the tree as it found it.
class KeptRequests {
  public:
    /// tree is borrowed and outlives the object.
    explicit KeptRequests(const ComponentManager& tree);
    ~KeptRequests();
    KeptRequests(const KeptRequests&) = delete;
    KeptRequests& operator=(const KeptRequests&) = delete;

    /// The tree's requests stay as they are now.
    void keep() { kept_ = true; }

  private:
    std::vector<std::pair<DwComponent::ptr, request_mode_t>> requests_;
    bool kept_ = false;
};
