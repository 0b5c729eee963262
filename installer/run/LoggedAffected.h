#pragma once

#include <string>
#include <vector>

#include "installer/run/InstallSequence.h"

/// How a run that cannot ask the operator tells what the resolution adds
/// or removes beyond the selection (the command line, and the web wizard's
/// installation when no page asked): both are logged ("added_comps_by_deps",
/// "removed_comps_by_deps"); removing a component that denies an implicit
/// removal is refused (error::packages() "components_deny_implicit_remove")
/// unless everything may go.
class LoggedAffected : public InstallSequence::Presenter {
  public:
    enum Removals { DENIALS_HOLD, EVERYTHING_MAY_GO };
    explicit LoggedAffected(Removals removals) : removals_(removals) {}

    void showAdded(const std::vector<std::string>& names) override;
    bool allowRemovals(const std::vector<comp_cptr_t>& removed, bool denying) override;

  private:
    Removals removals_;
};
