#pragma once

#include <map>
#include <string>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "tests/installer/components/TestTree.h"

typedef std::vector<std::string> names_t;

/// One component of a scenario; radio names the radio group it is an
/// alternative of (empty: a top-level component).
struct CompSpec {
    std::string product, name;
    DwComponent::install_mode_t mode = kInstall;
    names_t requires_ = {}, conflicts = {}, hardwired = {};
    std::string radio = {};
};

/// A tree built from component specs; components are found by full name.
/// defaults names the default alternative of radio groups by group name.
class ScenarioTree {
  public:
    explicit ScenarioTree(const std::vector<CompSpec>& specs,
                          const std::map<std::string, std::string>& defaults = {}) {
        std::map<std::string, DwRadioGroup::ptr> radios;
        for (const CompSpec& s : specs) {
            DwComponent::ptr c = catalogue_.component(s.product, s.name, s.mode);
            c->requires_components = s.requires_;
            c->conflicts = s.conflicts;
            c->hardwired_with = s.hardwired;
            components_[c->getFullName()] = c;
            if (s.radio.empty()) {
                manager.addNode(c);
            } else if (radios.count(s.radio)) {
                radios[s.radio]->addComponent(c);
            } else {
                const auto named = defaults.find(s.radio);
                radios[s.radio] = catalogue_.radio(s.product, s.radio, {c},
                                                   named == defaults.end() ? "" : named->second);
                manager.addNode(radios[s.radio]);
            }
        }
    }
    DwComponent::ptr operator[](const std::string& full_name) { return components_.at(full_name); }
    TestCatalogue& catalogue() { return catalogue_; }

    ComponentManager manager;

  private:
    TestCatalogue catalogue_;
    std::map<std::string, DwComponent::ptr> components_;
};
