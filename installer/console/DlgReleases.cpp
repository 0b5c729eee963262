// The releases page's data and its check before the wizard goes on.
#include "installer/console/DlgReleases.h"

#include <map>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "headers/checked_pointer.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/console/DlgMaker.h"

// Gathers the selected releases by product id, then puts them through checks that each can end the
// page's progress: an empty selection, a refused major upgrade, a compatibility error. Only a
// compatibility warning leaves the last word to the operator. The checker runs after the upgrade
// questions, so a refusal there spares its work.
bool DlgReleases::canContinue() {
    Messages texts;
    std::map<std::string, BuildManager::release_ptr> selected;
    for (const BuildManager::release_ptr& release : catalogue->getReleases(true)) {
        if (!release->selected) continue;
        const std::string id = release->product ? release->product->id : std::string();
        // emplace keeps the existing entry and reports false, so a second selected release under
        // one id is an internal error rather than silently dropped. Releases without a product
        // share the empty id and collide too.
        if (!selected.emplace(id, release).second) {
            THROW_INTERNAL_ERROR("installer/console/DlgReleases");
        }
    }
    if (selected.empty()) {
        maker_.showMessage(texts.get("releases_no_selected"));
        return false;
    }
    for (const auto& entry : selected) {
        const Release& release = *entry.second;
        if (release.getUpdateMode() != Release::MODE_MAJOR_UPGRADE) continue;
        const std::string name = release.product ? release.product->name : entry.first;
        if (!maker_.askYesNo(texts.get("releases_upgrade_request1") + name + " " +
                                 catalogue->getCurrentReleaseVersion(entry.first) +
                                 texts.get("releases_upgrade_request2"),
                             true)) {
            return false;
        }
    }
    Log(Log::DEBUG) << "DlgReleases::canContinue: ReleasesCompatibilityChecker";
    // Dereferencing the checked pointer stops a null repository here, before the checker is built
    // on it.
    checked_pointer<Repository> checkedRepository(repository);
    ReleasesCompatibilityChecker checker(*catalogue, &*checkedRepository);
    catalogue->accept(checker);
    // Errors come before warnings: with both present, only the errors are shown and no question is
    // asked.
    if (checker.isError()) {
        Log(Log::DEBUG) << "DlgReleases::canContinue: bwc.isError()";
        maker_.showMessage(checker.getErrors() + "\n");
        return false;
    }
    if (checker.isWarning()) {
        Log(Log::DEBUG) << "DlgReleases::canContinue: bwc.isWarning()";
        return maker_.askYesNo(checker.getWarnings() + "\n\n" + texts.get("question_continue"),
                               true);
    }
    return true;
}
