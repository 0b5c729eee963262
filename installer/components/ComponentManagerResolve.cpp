// Resolution of a changeset: completes the operator's requests with what the
// relations between components demand and tests the result for conflicts.
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "headers/checked_pointer.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwRadioGroup.h"

namespace {

// Spreads the requests of a changeset along the relations between components until nothing more
// follows, then searches the result for a contradicting pair. The walk of the tree comes first: it
// gathers the components without a request as candidates and indexes them by product and name.
// resolve() then works through a queue, where each component taken out may switch its radio group
// and decide further candidates, which join the queue in turn. A candidate is decided by a rule at
// most once, which lets the queue run dry. Results go into the changeset, while the components'
// own requests are only read.
typedef ComponentsChangeset::ComponentOrder Order;

// Holds the state of a single resolution. The manager's accept() has to run before resolve(), as
// the rules see only the candidates and indexes that the walk has filled.
class Resolver : public ComponentManager::Visitor {
  public:
    explicit Resolver(ComponentsChangeset* changeset) : changeset_(changeset) {}

    void visit(const DwComponent::ptr& c) override {
        // Components that already have an entry stay out of the candidates, so no rule can
        // override a request given from outside; only switchRadioGroup can.
        if (c->getInstallMode() == DwComponent::ERROR || changeset_->hasRequest(c)) return;
        candidates_[c] = true;
        const std::string product = c->getProductId();
        by_name_[key_t(product, c->getName())].push_back(c);
        for (const auto* list : {&c->requires_components, &c->conflicts, &c->hardwired_with}) {
            // The reverse index: if a requires "b", a is filed under b's name, so that removing b
            // leads back to a.
            for (const std::string& name : *list) mentioners_[key_t(product, name)].push_back(c);
        }
    }

    void enterRadioGroup(const DwRadioGroup::ptr& group) override {
        // Takes in every alternative, even those that are no candidates; applyRules filters them
        // out.
        auto& members = by_group_[key_t(group->getProductId(), group->getName())];
        members.insert(members.end(), group->getAlternatives().begin(),
                       group->getAlternatives().end());
    }

    bool resolve() {
        for (const auto& entry : changeset_->requests) {
            queue_.push_back(entry.first);
            // Remembered before anything is derived, so that given requests can later be told from
            // those added here.
            initial_.insert(entry.first);
            changeset_->markExplicit(entry.first);
        }
        while (!queue_.empty()) {
            const comp_cptr_t c = queue_.front();
            // The switch goes before the rules, so the other alternatives are already set to
            // removal and out of the candidates when the rules for c run.
            switchRadioGroup(c);
            applyRules(c);
            queue_.pop_front();
        }
        return checkConflicts();
    }

  private:
    // Once c is to be installed, every other alternative of its group gets REQ_REMOVE, even one
    // that had a request of its own. With alternatives x, y and z and x coming up for install, y
    // and z are set to removal and queued, so that whatever depends on them is looked at too.
    void switchRadioGroup(const comp_cptr_t& c) {
        const DwRadioGroup* group = c->getRadioGroup();
        if (!group || !changeset_->willBeInstalled(c)) return;
        for (const DwComponent::ptr& a : group->getAlternatives()) {
            if (a.get() == c.get()) continue;
            // Queued again only when the entry changes: no endless switching.
            const bool changes = changeset_->getRequest(a) != REQ_REMOVE;
            const bool own_installed = a->willBeInstalled();
            changeset_->setRequest(a, REQ_REMOVE);
            if (changes) queue_.push_back(a);
            // An alternative stays unmarked only when it was going to be installed by its own
            // state and c itself was merely derived.
            if (!own_installed || initial_.count(c)) changeset_->markExplicit(a);
            auto candidate = candidates_.find(a);
            // Closed as a candidate, or a later rule could ask for the alternative again.
            if (candidate != candidates_.end()) candidate->second = false;
        }
    }

    /// The components that c's relations can reach: those its lists name,
    /// the alternatives of the groups its lists name, and those whose lists
    /// name c or c's radio group. No other candidate can meet a rule, as
    /// every relation needs a name in one of the two lists.
    std::set<comp_cptr_t, Order> related(const comp_cptr_t& c) const {
        std::set<comp_cptr_t, Order> found;
        const std::string product = c->getProductId();
        // Uses find rather than operator[], which would add empty entries and is not available in
        // a const method.
        auto add = [&found](const index_t& index, const key_t& key) {
            auto hit = index.find(key);
            if (hit != index.end()) found.insert(hit->second.begin(), hit->second.end());
        };
        for (const auto* list : {&c->requires_components, &c->conflicts, &c->hardwired_with}) {
            for (const std::string& name : *list) {
                add(by_name_, key_t(product, name));
                // A name in a relation list may mean a component or a whole radio group, so both
                // indexes are asked.
                add(by_group_, key_t(product, name));
            }
        }
        add(mentioners_, key_t(product, c->getName()));
        // Something that requires the group "g" names no alternative, so it is found only through
        // the group's name.
        if (c->getRadioGroup()) add(mentioners_, key_t(product, c->getRadioGroup()->getName()));
        return found;
    }

    void applyRules(const comp_cptr_t& c) {
        // In candidate order, as a scan of all candidates would go.
        for (const comp_cptr_t& o : related(c)) {
            auto candidate = candidates_.find(o);
            // Skips components that were never candidates, such as group alternatives in ERROR
            // mode, and those already decided.
            if (candidate == candidates_.end() || !candidate->second) continue;
            request_mode_t request = REQ_UNSPECIFIED;
            if (ruleFor(c, o, request)) {
                changeset_->setRequest(o, request);
                queue_.push_back(o);
                candidate->second = false;
            }
        }
    }

    // Decides what c's state in the changeset means for the undecided o, whose state is read from
    // its own request because it has no entry yet. The first rule that fits wins, so a conflict is
    // weighed before a dependency. For example, if c is to be installed and depends on o, which
    // would not be installed, o gets REQ_INSTALL; if o depends on c and c goes, o gets REQ_REMOVE.
    // The request is written only when the result is true.
    bool ruleFor(const comp_cptr_t& c, const comp_cptr_t& o, request_mode_t& request) const {
        const ComponentsChangeset* cs = changeset_.operator->();
        if (cs->willBeInstalled(c) && c->conflictsWith(o, cs) && o->willBeInstalled()) {
            request = REQ_REMOVE;
        } else if (cs->willBeInstalledOlder(c) && o->isRequiredByOlder(c, cs) &&
                   o->willBeInstalledNew()) {
            // For a component in UPGRADE mode it is enough to drop the upgrade; in other modes the
            // new version is avoided by removal.
            request = o->getInstallMode() == DwComponent::UPGRADE ? REQ_LEAVE : REQ_REMOVE;
        } else if (cs->willBeInstalledNew(c) && c->isRequiredByOlder(o, cs) &&
                   o->willBeInstalledOlder()) {
            request = REQ_INSTALL;
        } else if (cs->willBeInstalled(c) && c->dependsOn(o, cs) && o->willBeNotInstalled()) {
            request = REQ_INSTALL;
        } else if (cs->willBeNotInstalled(c) && o->dependsOn(c, cs) && o->willBeInstalled()) {
            request = REQ_REMOVE;
        } else {
            return false;
        }
        return true;
    }

    bool conflicting(const comp_cptr_t& a, const comp_cptr_t& b) const {
        const ComponentsChangeset* cs = changeset_.operator->();
        if (a->dependsOn(b, cs) && cs->willBeInstalled(a) && cs->willBeNotInstalled(b)) return true;
        if (b->dependsOn(a, cs) && cs->willBeInstalled(b) && cs->willBeNotInstalled(a)) return true;
        // Asked in one direction only; checkConflicts offers each pair in both orders, which
        // covers the other.
        if (a->conflictsWith(b, cs) && cs->willBeInstalled(a) && cs->willBeInstalled(b))
            return true;
        // The first test keeps two components without a group from counting as members of the same
        // one.
        return a->getRadioGroup() && a->getRadioGroup() == b->getRadioGroup() &&
               cs->willBeInstalled(a) && cs->willBeInstalled(b);
    }

    // Stops at the first contradicting pair, so at most two components are marked although more
    // conflicts may exist. Only entries of the changeset are compared, and an empty changeset
    // passes.
    bool checkConflicts() {
        for (const auto& a : changeset_->requests) {
            for (const auto& b : changeset_->requests) {
                if (a.first.get() == b.first.get() || !conflicting(a.first, b.first)) continue;
                changeset_->markConflicting(a.first);
                changeset_->markConflicting(b.first);
                logConflict(a.first, b.first);
                return false;
            }
        }
        return true;
    }

    void describe(Log& log, const comp_cptr_t& c) const {
        log << "'" << c->getName()
            << "' (will be installed: " << (changeset_->willBeInstalled(c) ? 1 : 0)
            << ", request = " << requestModeName(changeset_->getRequest(c)) << ") ";
    }

    void logConflict(const comp_cptr_t& a, const comp_cptr_t& b) const {
        Log log{Log::INFO};
        log << "Warning: found inter-component dependencies conflict between ";
        describe(log, a);
        log << "and ";
        describe(log, b);
        log << "while trying to resolve ";
        if (initial_.empty()) {
            log << "unknown (empty) initial component change";
            return;
        }
        // The first in Order, not the first asked for; its request is read after resolution, so a
        // radio switch may have changed it.
        const comp_cptr_t& first = *initial_.begin();
        log << requestModeName(changeset_->getRequest(first)) << " of component '"
            << first->getName() << "'";
        // With three initial requests this reads "and 2 more change(s)".
        if (initial_.size() > 1) log << " and " << int(initial_.size() - 1) << " more change(s)";
    }

    typedef std::pair<std::string, std::string> key_t;  ///< (product id, name)
    typedef std::map<key_t, std::vector<comp_cptr_t>> index_t;

    checked_pointer<ComponentsChangeset> changeset_;
    index_t by_name_;     ///< candidates by their name
    index_t mentioners_;  ///< candidates by a name in their relation lists
    index_t by_group_;    ///< radio-group alternatives by the group's name
    // Components whose consequences are still to be worked out.
    std::deque<comp_cptr_t> queue_;
    // True while undecided; a decided candidate stays in the map with false.
    std::map<comp_cptr_t, bool, Order> candidates_;
    std::set<comp_cptr_t, Order> initial_;
};

std::string printed(const ComponentsChangeset& changeset) {
    std::ostringstream out;
    changeset.print(out);
    return out.str();
}

}  // namespace

// Reports a conflict by returning false and leaves throwing to the callers. The changeset is
// modified either way, with the derived requests and, on failure, the conflict marks.
bool ComponentManager::resolveComponents(ComponentsChangeset* changeset) const {
    checked_pointer<ComponentsChangeset> checked(changeset);
    Resolver resolver(changeset);
    accept(resolver);
    // Asked once up front, so that the changeset is turned into text only when the log will take
    // it.
    const bool debug = Log::admits(Log::DEBUG);
    if (debug) {
        Log{Log::DEBUG} << "DEBUG: ComponentManager::resolveComponents() before resolve: "
                        << printed(*checked);
    }
    const bool resolved = resolver.resolve();
    if (debug) {
        Log{Log::DEBUG} << "DEBUG: ComponentManager::resolveComponents() after resolve: "
                        << printed(*checked) << "; resolution "
                        << (resolved ? "succeeded" : "resulted in conflicts");
    }
    return resolved;
}
