// Counting the selected items of each group for the components page.
#include "installer/components/SelectedCounter.h"

#include "common/base/error.h"
#include "installer/components/DwGroup.h"
#include "installer/components/DwRadioGroup.h"

namespace selected_counter {
const char* const kUnit = "installer/components/SelectedCounter";
}  // namespace selected_counter

// The top of stack_ names the group being walked; operator[] starts its pair at (0, 0) on first
// use.
void ComponentManager::SelectedCounter::count(bool selected) {
    std::pair<int, int>& counter = counters_[stack_.back()];
    if (selected) ++counter.first;
    ++counter.second;
}

void ComponentManager::SelectedCounter::visit(const DwComponent::ptr& c) {
    // Alternatives are passed over because leaveRadioGroup() counts their group as one item.
    if (in_radio_group_ || c->getProductId() != product_id_) return;
    if (!c->isShown()) return;
    count(c->willBeInstalled());
}

void ComponentManager::SelectedCounter::enterRadioGroup(const boost::shared_ptr<DwRadioGroup>&) {
    in_radio_group_ = true;
}

void ComponentManager::SelectedCounter::leaveRadioGroup(
    const boost::shared_ptr<DwRadioGroup>& group) {
    in_radio_group_ = false;
    count(group->hasSelected(nullptr));
}

void ComponentManager::SelectedCounter::enterGroup(const boost::shared_ptr<DwGroup>& group) {
    stack_.push_back(group->getName());
}

// Adds the group's pair to its parent's: an inner (1, 3) turns an outer (2, 4) into (3, 7). This
// has to happen on leaving, when the nested items have been counted.
void ComponentManager::SelectedCounter::leaveGroup(const boost::shared_ptr<DwGroup>& group) {
    if (stack_.empty()) THROW_INTERNAL_ERROR(selected_counter::kUnit);
    if (stack_.back() != group->getName()) THROW_INTERNAL_ERROR(selected_counter::kUnit);
    stack_.pop_back();
    // The constructor's empty name must remain after the pop, as it is the parent of the outermost
    // groups. An empty stack means more leaves than enters.
    if (stack_.empty()) THROW_INTERNAL_ERROR(selected_counter::kUnit);
    const std::pair<int, int> inner = counters_[group->getName()];
    std::pair<int, int>& outer = counters_[stack_.back()];
    outer.first += inner.first;
    outer.second += inner.second;
}
