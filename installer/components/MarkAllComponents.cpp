// Writes one request into a changeset for every component of a product among some nodes.
#include "installer/components/MarkAllComponents.h"

#include "common/base/error.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"

// Walks the nodes depth first and writes the same request for each component it accepts, straight
// into the caller's changeset. Sub-groups recurse through apply(), while radio groups are handled
// as a unit. Because writes take effect during the walk, a later radio group is judged with the
// earlier requests already in place.
ComponentsChangeset::MarkAllComponents::MarkAllComponents(ComponentsChangeset* changeset,
                                                          const std::string& product_id,
                                                          request_mode_t request, bool skip_hidden,
                                                          bool mark_explicit)
    : changeset_(changeset),
      product_id_(product_id),
      request_(request),
      mark_explicit_(mark_explicit),
      skip_hidden_(skip_hidden) {}

void ComponentsChangeset::MarkAllComponents::apply(
    const std::vector<DwCompNode::ptr>& nodes) const {
    for (const DwCompNode::ptr& node : nodes) {
        // The test applies to groups too, so a sub-group of another product is skipped with
        // everything below it.
        if (!product_id_.empty() && node->getProductId() != product_id_) continue;
        if (const auto group = boost::dynamic_pointer_cast<DwSubGroup>(node)) {
            apply(group->getChildren());
        } else if (const auto radio = boost::dynamic_pointer_cast<DwRadioGroup>(node)) {
            applyRadioGroup(*radio);
        } else if (const auto component = boost::dynamic_pointer_cast<DwComponent>(node)) {
            if (!skip_hidden_ || component->isShown()) write(component);
        } else {
            THROW_INTERNAL_ERROR("installer/components/MarkAllComponents");
        }
    }
}

void ComponentsChangeset::MarkAllComponents::write(const comp_cptr_t& component) const {
    changeset_->setRequest(component, request_);
    if (mark_explicit_) changeset_->markExplicit(component);
}

void ComponentsChangeset::MarkAllComponents::applyRadioGroup(const DwRadioGroup& group) const {
    if (request_ == REQ_LEAVE || request_ == REQ_REMOVE) {
        for (const DwComponent::ptr& alternative : group.getAlternatives()) write(alternative);
    } else if (request_ == REQ_INSTALL) {
        // The selection is read from the changeset being filled, not the default one. An
        // alternative that needs no change is not written, and so not marked explicit either.
        const DwComponent::ptr chosen = group.getSelectedOrDefault(changeset_.get());
        if (!changeset_->willBeInstalledNew(chosen)) write(chosen);
    }
}
