// The component lines of a problem report: request, state, what the run does and the
// versions.
#include "installer/reports/ToInstallComponentsReporter.h"

#include "installer/components/ComponentManager.h"
#include "installer/components/DwComponent.h"

namespace {

/// What the run does with a component of this request and install mode.
std::string component_action(request_mode_t request, const std::string& mode) {
    // Under mode "install" a removal request reads "noop"; under any other mode it reads "remove".
    if (request == REQ_REMOVE) return mode == "install" ? "noop" : "remove";
    // Without an install request, "upgrade" and "install" are not carried out and read "noop".
    // Other mode names pass through as they are, and so does each mode of a REQ_INSTALL component.
    if (request != REQ_INSTALL && (mode == "upgrade" || mode == "install")) return "noop";
    return mode;
}

char request_letter(request_mode_t request) {
    // Any request besides these two is shown as 'L'.
    return request == REQ_INSTALL ? 'I' : request == REQ_REMOVE ? 'R' : 'L';
}

class ComponentLines : public ComponentManager::Visitor {
  public:
    explicit ComponentLines(std::ostream& out) : out_(out) {}

    void visit(const DwComponent::ptr& component) override {
        const request_mode_t request = component->getRequest();
        const std::string mode = component->getInstallModeName();
        // For example, REQ_INSTALL with mode "upgrade", state x and versions 1.0 and 1.1 gives: I
        // [x] name upgrade '1.0' => '1.1'.
        out_ << request_letter(request) << " [" << component->getStateChar() << "] "
             << component->getName() << " " << component_action(request, mode) << " '"
             << component->getInstalledVersion() << "' => '" << component->getAvailableVersion()
             << "'" << std::endl;
    }

  private:
    std::ostream& out_;
};

}  // namespace

ToInstallComponentsReporter::ToInstallComponentsReporter(ComponentManager* components)
    : Reporter(STATUS_OK, "", ""), components_(components) {}

std::ostream& ToInstallComponentsReporter::put(std::ostream& out) const {
    // The visitor keeps only a reference to out, so it lives no longer than this call; the lines
    // come in the order accept() visits the components.
    ComponentLines lines(out);
    components_->accept(lines);
    return out;
}
