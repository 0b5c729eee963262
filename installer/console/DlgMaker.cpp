// The maker of the wizard's pages and questions, from which the wizard and the page logic
// obtain every dialog.
#include "installer/console/DlgMaker.h"

bool DlgMaker::askYesNo(const std::string& text, bool defaultYes) {
    std::unique_ptr<DlgYesNo> question =
        defaultYes ? makeYesNoDefaultYes(text) : makeYesNoDefaultNo(text);
    return question->run() == YES;
}

void DlgMaker::showMessage(const std::string& text) { makeMessage(text)->run(); }
