// Collecting the examinations of the components about to change.
#include <set>

#include "common/base/Log.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Release.h"
#include "installer/plan/ComponentsExamine.h"

namespace {

/// The change that an examination's scope names after its phase: "install",
/// "upgrade", "update" (up to date); "any" is each of the three, never NONE.
enum class Change { INSTALL, UPGRADE, UP_TO_DATE, NONE };

/// The change a release's update mode stands for.
Change changeOfUpdateMode(int mode) {
    switch (mode) {
        case Release::MODE_INSTALL:
            return Change::INSTALL;
        case Release::MODE_MINOR_UPGRADE:
        case Release::MODE_MAJOR_UPGRADE:
            return Change::UPGRADE;
        case Release::MODE_UP2DATE:
            return Change::UP_TO_DATE;
        default:
            return Change::NONE;
    }
}

/// Whether a scope's examination applies to this change, and before
/// ("pre_") or after ("post_") the installation.
bool scopeApplies(const std::string& scope, const char* phase, Change change) {
    const std::string prefix(phase);
    if (scope.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string when = scope.substr(prefix.size());
    return (when == "install" && change == Change::INSTALL) ||
           (when == "upgrade" && change == Change::UPGRADE) ||
           (when == "update" && change == Change::UP_TO_DATE) ||
           (when == "any" && change != Change::NONE);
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
        const Change change =
            c->getInstallMode() == DwComponent::INSTALL ? Change::INSTALL : Change::UPGRADE;
        for (const ::Examination& declared : c->examinations)
            addExamination(declared, change, c->name, c->getBuild());
    }

  private:
    void addBuildExaminations(const boost::shared_ptr<Build>& build) {
        if (!build || handled_.count(build)) return;
        const boost::shared_ptr<Release> release = build->getRelease();
        const Change change = release ? changeOfUpdateMode(release->getUpdateMode()) : Change::NONE;
        for (const ::Examination& declared : build->examinations)
            addExamination(declared, change, release ? release->name : std::string(), build);
        handled_.insert(build);
        if (!release || build->isReleaseBuild()) return;
        addBuildExaminations(release->getBestBuild(owner_.settings_.system));
    }

    void addExamination(const ::Examination& declared, Change change, const std::string& context,
                        const boost::shared_ptr<Build>& build) {
        std::vector<Examination>* target = nullptr;
        if (scopeApplies(declared.scope, "pre_", change)) target = &owner_.pre_examinations;
        if (scopeApplies(declared.scope, "post_", change)) target = &owner_.post_examinations;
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
