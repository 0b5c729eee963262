// The "actions" step of the packages' XML action trees: its child steps, run in document
// order.
#include "installer/catalogue/ActionsSequence.h"

#include <tinyxml.h>

#include <cstdio>
#include <exception>
#include <typeinfo>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "installer/catalogue/Action_Execute.h"

// Loading an "actions" element calls back into this function for each child, so the whole tree is
// built, depth first, before any step runs. If load throws, the unique_ptr frees the step made so
// far.
std::unique_ptr<Action> createAction(tinybind::element_handle element, const Package* owner) {
    const std::string name = tinybind::element_name(element);
    std::unique_ptr<Action> action;
    if (name == "actions")
        action.reset(new ActionsSequence);
    else if (name == "execute")
        action.reset(new Action_Execute);
    else
        return action;
    action->load(element, owner);
    return action;
}

// Children are appended, so loading the same object twice would keep the earlier ones as well.
void ActionsSequence::load(tinybind::element_handle element, const Package* package) {
    BaseAction::load(element, package);
    sequence = tinybind::get_attribute(element, "sequence");
    for (TiXmlElement* child : tinybind::children(element, "")) {
        std::unique_ptr<Action> action = createAction(child, package);
        // A null result means an unknown element name. It stops the loading, so a misspelt step is
        // noticed before any command has run rather than skipped.
        if (!action) {
            error e = error::internal();
            e << format_text("Unable to parse 'action' element %s ", child->Value());
            throw e;
        }
        children.push_back(std::move(action));
    }
}

namespace {

/// Runs one step; an exception that escapes it is logged and gives -1.
int runStep(Action& step) {
    // Taken through the reference, this gives the class of the actual step, not Action. The
    // spelling depends on the compiler, so it is fit for logs only.
    const char* type = typeid(step).name();
    try {
        return step.execute();
    } catch (const error& e) {
        Log(Log::WARNING) << "Error occured while performing action '" << type
                          << "': " << e.message();
    } catch (const tinybind::err& e) {
        Log(Log::WARNING) << "Error occured while performing action '" << type
                          << "': " << e.message;
    } catch (const std::exception& e) {
        Log(Log::WARNING) << "Error occured while performing action '" << type << "': " << e.what();
    } catch (const Progress::Interrupted&) {
        // This handler has to stand ahead of the catch-all, which would turn the stop into a plain
        // -1.
        throw;  // the operator's stop ends the run, not just this step
    } catch (...) {
        Log(Log::WARNING) << "Error occured while performing action '" << type
                          << "': unexpected error";
    }
    return -1;
}

}  // namespace

int ActionsSequence::execute() {
    for (const std::unique_ptr<Action>& child : children) {
        // The display name and the critical switch belong to BaseAction, not to the Action
        // interface, hence the cast.
        const BaseAction* base = dynamic_cast<const BaseAction*>(child.get());
        const bool critical_step = base == nullptr || base->isCritical();
        const std::string name = base != nullptr ? base->getDisplayName() : std::string();
        if (!name.empty()) Log(Log::OPERATOR) << name;
        const int result = runStep(*child);
        if (result == 0) continue;
        // Nested sequences report a failure once per level. If a critical step inside an inner
        // sequence returns 3, the inner one reports it and returns 3, and the outer one reports 3
        // again under the inner sequence's display name. The outer then applies the inner
        // sequence's own critical switch.
        ReportErrorStream(Log::ERROR) << format_text("Action '%s' failed with error %d(0x%08x)",
                                                     name, result, static_cast<unsigned>(result))
                                      << std::endl;
        if (critical_step) return result;
    }
    // Zero does not mean that every step succeeded: failures of non-critical steps have been
    // reported above but are not passed on. An empty sequence gives 0 too.
    return 0;
}
