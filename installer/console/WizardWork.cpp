// The work behind the console wizard's pages: the catalogue rated and pruned, the builds of
// the selected releases loaded, their cautions shown and the package manager configured.
#include "installer/console/WizardWork.h"

#include "common/system/Opsys.h"
#include "installer/catalogue/Release.h"
#include "installer/console/DlgMaker.h"
#include "installer/options/Options.h"
#include "installer/run/RunContext.h"

void CautionCollector::visit(BuildManager::release_ptr release) {
    if (!release->selected) return;
    const std::string caution = release->getCaution();
    if (!caution.empty()) maker_.showMessage(caution);
}

void prepare_catalogue(RunContext& run) {
    run.catalogue->prepareForWizard(run.repository, run.selections.tiers, run.selections.releaseIds,
                                    Opsys());
}

void load_builds(RunContext& run, DlgMaker& maker) {
    const bool keep_only_system = true;
    run.loadBuilds(keep_only_system);
    run.sources->addSystemExtensionsSource(run.tree.get());
    CautionCollector cautions(maker);
    run.catalogue->accept(cautions);
    run.configure();
}
