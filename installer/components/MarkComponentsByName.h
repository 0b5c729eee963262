#pragma once

#include <set>
#include <string>
#include <vector>

#include "headers/checked_pointer.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"

/// A walk of the component manager that writes one request into a changeset
/// for the components and radio groups named in a list, and reports the
/// names it did not find. Leaving or removing a radio group by its name
/// affects all its alternatives; installing it, the selected alternative or
/// else the default one. Sub-group names are not matched.
///
/// A name matches once: with an empty product id and a name that two
/// products use, only the first component in walk order is marked.
class ComponentsChangeset::MarkComponentsByName : public ComponentManager::Visitor {
  public:
    /// An empty product id means every product. A null changeset is an
    /// internal error when a name is found. unknown: what finish() does with
    /// the names of an installation request left unfound.
    MarkComponentsByName(ComponentsChangeset* changeset, const std::string& product_id,
                         const std::vector<std::string>& names, request_mode_t request,
                         bool mark_explicit, UnknownNames unknown = UnknownNames::WARN);

    void visit(const DwComponent::ptr& component) override;
    void enterRadioGroup(const boost::shared_ptr<DwRadioGroup>& group) override;
    /// Logs the names not found (a warning). With UnknownNames::REFUSE an
    /// installation or removal request with names left throws error
    /// error::user() "err_comps_not_found" (or "err_comps_not_found_in_prod")
    /// followed by "err_comps_not_found_use_list".
    void finish() override;

    /// The names not found so far.
    const std::set<std::string>& getNamesLeft() const { return names_; }

  private:
    bool takeName(const std::string& product_id, const std::string& name);
    void write(const comp_cptr_t& component);
    std::string quotedNamesLeft() const;
    std::string joinedNamesLeft() const;

    checked_pointer<ComponentsChangeset> changeset_;
    std::string product_id_;
    request_mode_t request_;
    bool mark_explicit_;
    UnknownNames unknown_;
    std::set<std::string> names_;
};
