// The bootstrapper actions that build files declare for a build or a component, and the
// sequence, stage and operation each matches.
#include "installer/catalogue/BootstrapperAction.h"

namespace Bootstrapper {

const char* const STAGE_EXECUTE = "execute";
const char* const STAGE_COMMIT = "commit";
const char* const STAGE_ROLLBACK = "rollback";
const char* const OPERATION_INSTALL = "install";
const char* const OPERATION_REMOVE = "remove";

Action::Action(const std::string& sequence, const std::string& stage, int sequence_order,
               const std::string& operation, const std::string& parent_name, bool critical)
    : sequence(sequence),
      stage(stage),
      sequence_order(sequence_order),
      operation(operation),
      parent_name(parent_name),
      critical(critical) {}

Action::~Action() = default;

bool Action::matches(const SequenceMatch& match) const {
    return sequence == match.sequence && stage == match.stage && operation == match.operation;
}

}  // namespace Bootstrapper
