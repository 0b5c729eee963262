// Collecting the examinations of the components about to change.
#include <set>

#include "common/base/Log.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Release.h"
#include "installer/plan/ComponentsExamine.h"

namespace {

/// The kind of change a release's update mode stands for: 1 install, 2
/// upgrade, 3 up to date, 4 none of those.
int kindOfUpdateMode(int mode) {
    switch (mode) {
        case Release::MODE_INSTALL:
            return 1;
        case Release::MODE_MINOR_UPGRADE:
        case Release::MODE_MAJOR_UPGRADE:
            return 2;
        case Release::MODE_UP2DATE:
            return 3;
        default:
            return 4;
    }
}

/// Whether a scope's examination applies to a change of this kind, and
/// before ("pre_") or after ("post_") the installation.
bool scopeApplies(const std::string& scope, const char* phase, int kind) {
    const std::string prefix(phase);
    if (scope.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string when = scope.substr(prefix.size());
    return (when == "install" && kind == 1) || (when == "upgrade" && kind == 2) ||
           (when == "update" && kind == 3) || (when == "any" && kind != 4);
}

const char* yesNo(bool flag) { return flag ? "true" : "false"; }

}  // namespace

/// Visits every component (alternatives included): a component to install,
/// upgrade or remove brings its build's examinations (once per build, and
/// those of the release's own build for an add-on's); one to install or
/// upgrade also its own.
class ComponentsExamine::GetComponentForExamine : public ComponentManager::Visitor {
  public:
    GetComponentForExamine(ComponentsExamine& owner) : owner_(owner) {}

    void visit(const DwComponent::ptr& c) override {
        const bool installed = c->willBeInstalledOrUpgraded();
        if (installed || c->willBeRemoved()) addBuildExaminations(c->getBuild());
        if (!installed) return;
        const int kind = c->getInstallMode() == DwComponent::INSTALL ? 1 : 2;
        for (const ::Examination& declared : c->examinations)
            addExamination(declared, kind, c->name, c->getBuild());
    }

  private:
    void addBuildExaminations(const boost::shared_ptr<Build>& build) {
        if (!build || handled_.count(build)) return;
        const boost::shared_ptr<Release> release = build->getRelease();
        const int kind = release ? kindOfUpdateMode(release->getUpdateMode()) : 4;
        for (const ::Examination& declared : build->examinations)
            addExamination(declared, kind, release ? release->name : std::string(), build);
        handled_.insert(build);
        if (!release || build->isReleaseBuild()) return;
        addBuildExaminations(release->getBestBuild(owner_.settings_.system));
    }

    void addExamination(const ::Examination& declared, int kind, const std::string& context,
                        const boost::shared_ptr<Build>& build) {
        std::vector<Examination>* target = nullptr;
        if (scopeApplies(declared.scope, "pre_", kind)) target = &owner_.pre_examinations;
        if (scopeApplies(declared.scope, "post_", kind)) target = &owner_.post_examinations;
        if (!target) return;
        Examination made;
        made.scope = declared.scope;
        made.name = declared.name;
        made.script = declared.script;
        made.launcher = declared.launcher;
        made.options = declared.options;
        made.location = declared.location;
        made.always = declared.always;
        made.context = context;
        const boost::shared_ptr<Release> release = build->getRelease();
        if (release) {
            made.from_version = release->installed_version;
            made.to_version = release->version.getVersion();
        }
        made.os_name = build->os_name;
        made.os_version = build->os_version;
        made.os_arch = build->os_arch;
        for (const Examination& listed : *target)
            if (listed.sameAs(made)) return;
        target->push_back(made);
        Log(Log::INFO) << "Examination added: " << made.name << ", context=\"" << made.context
                       << "\", script=" << made.scriptPath() << ", launcher=" << made.launcherPath()
                       << ", options=\"" << made.options << "\", always=" << yesNo(made.always);
    }

    ComponentsExamine& owner_;
    std::set<boost::shared_ptr<Build>> handled_;
};

void ComponentsExamine::collect(const ComponentManager& manager) {
    GetComponentForExamine visitor(*this);
    manager.accept(visitor);
}
