// Resolution of a changeset: completes the operator's requests with what the
// relations between components demand and tests the result for conflicts.
#include <deque>
#include <map>
#include <set>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "headers/checked_pointer.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwRadioGroup.h"

namespace {

// Works out the full effect of a changeset by carrying each request over to the components related
// to it, then checks that no two entries contradict each other. The tree walk first registers
// every available component without a request as an open candidate. resolve() takes components
// from a queue and tests each against all open candidates; those a rule decides get an entry and
// are queued themselves. Components are only read, and the outcome is left in the changeset.
typedef ComponentsChangeset::ComponentOrder Order;

// Meant for one changeset and one run: first accept() to gather the candidates, then resolve().
class Resolver : public ComponentManager::Visitor {
  public:
    explicit Resolver(ComponentsChangeset* changeset) : changeset_(changeset) {}

    void visit(const DwComponent::ptr& c) override {
        // A component that cannot be had, or that already has a request, is no candidate, so the
        // rules leave it alone.
        if (c->getInstallMode() == DwComponent::ERROR || changeset_->hasRequest(c)) return;
        candidates_[c] = true;
    }

    // Follows chains one link at a time. If a requires b, b requires c and only a is requested,
    // a's turn adds b and b's turn adds c, provided neither would be installed already.
    bool resolve() {
        for (const auto& entry : changeset_->requests) {
            queue_.push_back(entry.first);
            // Kept apart from later additions; switchRadioGroup and the conflict message both need
            // to know the given requests.
            initial_.insert(entry.first);
            changeset_->markExplicit(entry.first);
        }
        while (!queue_.empty()) {
            const comp_cptr_t c = queue_.front();
            switchRadioGroup(c);
            applyRules(c);
            queue_.pop_front();
        }
        return checkConflicts();
    }

  private:
    // Keeps a radio group down to one installed member: when c is to be installed, the other
    // alternatives are requested for removal, overriding entries they may have.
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
            // Left out only for an alternative that its own state would have installed and that a
            // derived c pushes aside.
            if (!own_installed || initial_.count(c)) changeset_->markExplicit(a);
            auto candidate = candidates_.find(a);
            // Prevents the rules from deciding about the alternative again.
            if (candidate != candidates_.end()) candidate->second = false;
        }
    }

    // Tries every open candidate for each component taken from the queue. A hit closes the
    // candidate, so it gets at most one request from the rules and is queued by them at most once.
    void applyRules(const comp_cptr_t& c) {
        for (auto& candidate : candidates_) {
            if (!candidate.second) continue;
            request_mode_t request = REQ_UNSPECIFIED;
            if (ruleFor(c, candidate.first, request)) {
                changeset_->setRequest(candidate.first, request);
                queue_.push_back(candidate.first);
                candidate.second = false;
            }
        }
    }

    // Reads c from the changeset but o from its own state, as an open candidate has no entry. The
    // order of the branches matters: where c both conflicts with o and depends on it, the conflict
    // is looked at first. The two version rules work in opposite directions: an older c holds back
    // a new o that needs it older, while a new c pulls an older o up by REQ_INSTALL.
    bool ruleFor(const comp_cptr_t& c, const comp_cptr_t& o, request_mode_t& request) const {
        const ComponentsChangeset* cs = changeset_.operator->();
        if (cs->willBeInstalled(c) && c->conflictsWith(o, cs) && o->willBeInstalled()) {
            request = REQ_REMOVE;
        } else if (cs->willBeInstalledOlder(c) && o->isRequiredByOlder(c, cs) &&
                   o->willBeInstalledNew()) {
            // REQ_LEAVE cancels the upgrade of a component in UPGRADE mode; otherwise the new
            // version is kept out by removal.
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
        // The reverse question needs no line here, because the caller's double loop also passes
        // the pair as (b, a).
        if (a->conflictsWith(b, cs) && cs->willBeInstalled(a) && cs->willBeInstalled(b)) return true;
        // Without the null test, any two ungrouped components to be installed would clash.
        return a->getRadioGroup() && a->getRadioGroup() == b->getRadioGroup() &&
               cs->willBeInstalled(a) && cs->willBeInstalled(b);
    }

    // Ends at the first clash and marks just that pair, so solving it may bring another to light
    // on the next run.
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
        log << "'" << c->getName() << "' (will be installed: "
            << (changeset_->willBeInstalled(c) ? 1 : 0)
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
        // Chosen by Order, and shown with its request as it stands after resolution.
        const comp_cptr_t& first = *initial_.begin();
        log << requestModeName(changeset_->getRequest(first)) << " of component '"
            << first->getName() << "'";
        if (initial_.size() > 1) log << " and " << int(initial_.size() - 1) << " more change(s)";
    }

    checked_pointer<ComponentsChangeset> changeset_;
    std::deque<comp_cptr_t> queue_;
    // The flag is true while the candidate is open. Entries are switched off rather than erased,
    // so applyRules can loop over the map while deciding.
    std::map<comp_cptr_t, bool, Order> candidates_;
    std::set<comp_cptr_t, Order> initial_;
};

std::string printed(const ComponentsChangeset& changeset) {
    std::ostringstream out;
    changeset.print(out);
    return out.str();
}

}  // namespace

// A false result means a conflict, with the two components marked in the changeset; derived
// requests stay in it in both cases.
bool ComponentManager::resolveComponents(ComponentsChangeset* changeset) const {
    checked_pointer<ComponentsChangeset> checked(changeset);
    Resolver resolver(changeset);
    // Must precede resolve(), which would otherwise have no candidates to apply its rules to.
    accept(resolver);
    Log{Log::DEBUG} << "DEBUG: ComponentManager::resolveComponents() before resolve: "
                    << printed(*checked);
    const bool resolved = resolver.resolve();
    Log{Log::DEBUG} << "DEBUG: ComponentManager::resolveComponents() after resolve: "
                    << printed(*checked) << "; resolution "
                    << (resolved ? "succeeded" : "resulted in conflicts");
    return resolved;
}
