// The walk that writes one request into a changeset for the components and radio groups
// named in a list, and reports the names it did not find.
#include "installer/components/MarkComponentsByName.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "installer/components/DwRadioGroup.h"

ComponentsChangeset::MarkComponentsByName::MarkComponentsByName(
    ComponentsChangeset* changeset, const std::string& product_id,
    const std::vector<std::string>& names, request_mode_t request, bool mark_explicit,
    UnknownNames unknown)
    : changeset_(changeset),
      product_id_(product_id),
      request_(request),
      mark_explicit_(mark_explicit),
      unknown_(unknown),
      names_(names.begin(), names.end()) {}

// Whether the node is wanted; a wanted name is taken out of the list.
bool ComponentsChangeset::MarkComponentsByName::takeName(const std::string& product_id,
                                                         const std::string& name) {
    if (!product_id_.empty() && product_id != product_id_) return false;
    return names_.erase(name) != 0;
}

void ComponentsChangeset::MarkComponentsByName::write(const comp_cptr_t& component) {
    changeset_->setRequest(component, request_);
    if (mark_explicit_) changeset_->markExplicit(component);
}

void ComponentsChangeset::MarkComponentsByName::visit(const DwComponent::ptr& component) {
    if (takeName(component->getProductId(), component->getName())) write(component);
}

void ComponentsChangeset::MarkComponentsByName::enterRadioGroup(
    const boost::shared_ptr<DwRadioGroup>& group) {
    if (!takeName(group->getProductId(), group->getName())) return;
    if (request_ == REQ_LEAVE || request_ == REQ_REMOVE) {
        for (const DwComponent::ptr& alternative : group->getAlternatives()) write(alternative);
    } else if (request_ == REQ_INSTALL) {
        write(group->getSelectedOrDefault(changeset_.get()));
    }
}

// " 'a' 'b'": the log's form of the names left.
std::string ComponentsChangeset::MarkComponentsByName::quotedNamesLeft() const {
    std::string quoted;
    for (const std::string& name : names_) quoted += " '" + name + "'";
    return quoted;
}

// "a, b": the message's form of the names left.
std::string ComponentsChangeset::MarkComponentsByName::joinedNamesLeft() const {
    std::string joined;
    for (const std::string& name : names_) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

void ComponentsChangeset::MarkComponentsByName::finish() {
    if (names_.empty()) return;
    // In strict mode the operator named the components himself: a name left
    // over is shown on the console too, not only in the log.
    const Log::level_t level = unknown_ == UnknownNames::REFUSE ? Log::ERROR : Log::INFO;
    if (product_id_.empty()) {
        Log{level} << "Warning: the following component(s) were not found: "
                   << quotedNamesLeft();
    } else {
        Log{level} << "Warning: the following component(s) were not found in product "
                   << product_id_ << ": " << quotedNamesLeft();
    }
    // A removal of a name that matches nothing would remove nothing and
    // still end in success: refused as an installation is.
    if ((request_ != REQ_INSTALL && request_ != REQ_REMOVE) || unknown_ != UnknownNames::REFUSE)
        return;
    const std::string names = joinedNamesLeft();
    const std::string use_list = Messages().get("err_comps_not_found_use_list");
    error e = error::user();
    if (product_id_.empty()) {
        e << format_text(Messages().get("err_comps_not_found") + use_list, names);
    } else {
        e << format_text(Messages().get("err_comps_not_found_in_prod") + use_list, product_id_,
                         names);
    }
    throw e;
}
