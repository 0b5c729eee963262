// The packages page: the counts of the packages to install, upgrade and remove, and the
// whole list in the pager.
#include "installer/console/TextDlgPackages.h"

#include <sstream>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "installer/console/DlgMaker.h"
#include "installer/console/Pager.h"
#include "installer/reports/PackagesReporter.h"

// Draws the counts and the legend, then reads answers until one leaves the page. S sends the whole
// list through the pager and draws the page again after it, while an unknown answer only gets a
// retry line. The list text is built anew on each request, and a failure while building or showing
// it leaves run() as an exception.
int TextDlgPackages::run() {
    draw();
    for (;;) {
        const Answer answer = askChoice("F/b/q/s", "F");
        if (answer.isLetter('F') || answer.isLetter('N')) return FORWARD;
        if (answer.isLetter('B') || answer.isLetter('P')) return BACK;
        if (answer.isLetter('Q')) return QUIT;
        if (answer.isLetter('S')) {
            showPackageList();
            draw();
        } else {
            say("wizard_prompt_action_retry");
        }
    }
}

void TextDlgPackages::draw() {
    showHeader(Messages().get("packages_page_hdr"));
    print(format_message("packages_page_body_install", installCount) + "\n");
    print(format_message("packages_page_body_upgrade", upgradeCount) + "\n");
    // The install and upgrade lines appear even with a count of 0; this one only when something
    // goes.
    if (removeCount > 0) print(format_message("packages_page_body_remove", removeCount) + "\n");
    print("\n");
    showLegend({"wizard_legend_f_forward", "wizard_legend_b_back", "wizard_legend_q_quit",
                "wizard_legend_s_show_packages"},
               "wizard_prompt_action");
}

void TextDlgPackages::showPackageList() {
    try {
        // The reporter takes the packages as the resolver hands them; it only reads them.
        std::vector<Package*> list;
        for (const Package* package : packages) list.push_back(const_cast<Package*>(package));
        const bool xml = false;
        std::ostringstream text;
        PackagesReporter(list, repository, xml).put(text);
        // When the pager returns false, an empty message waits for Enter, so the list can be read
        // before run() draws the page again.
        if (!Pager(io_).show(text.str())) maker_.showMessage("");
    } catch (error& failed) {
        failed.push_back(error::SYSTEM, error::REPEAT_USELESS, error::STATE_STABLE,
                         error::SUPPORT_MAYBE)
            << Messages().get("err_show_pkglist");
        // Rethrows the same object, now with the added line, so its original type and text reach
        // the caller.
        throw;
    }
}
