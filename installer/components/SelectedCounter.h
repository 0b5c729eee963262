#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

#include "installer/components/ComponentManager.h"

/// Counts, for the components page, how many items of each group of one
/// product are selected out of how many are shown. A radio group is one
/// item (selected when an alternative will be installed), whatever its
/// product; its alternatives are not counted. A group's counts include its
/// nested groups; the top level has the empty name; groups of the same name
/// share one entry. An unbalanced walk is an internal error.
class ComponentManager::SelectedCounter : public ComponentManager::Visitor {
  public:
    /// (selected, total) per group name.
    typedef std::map<std::string, std::pair<int, int>> counters_t;

    explicit SelectedCounter(const std::string& product_id) : product_id_(product_id) {
        stack_.push_back(std::string());
    }

    void visit(const DwComponent::ptr& component) override;
    void enterRadioGroup(const boost::shared_ptr<DwRadioGroup>& group) override;
    void leaveRadioGroup(const boost::shared_ptr<DwRadioGroup>& group) override;
    void enterGroup(const boost::shared_ptr<DwGroup>& group) override;
    void leaveGroup(const boost::shared_ptr<DwGroup>& group) override;

    const counters_t& getCounters() const { return counters_; }

  private:
    void count(bool selected);

    std::string product_id_;
    counters_t counters_;
    std::deque<std::string> stack_;
    bool in_radio_group_ = false;
};
