// The welcome page: the wizard's purpose and the important notes.
#include "installer/console/TextDlgHello.h"

#include "common/base/Messages.h"

// Draws the page once, then asks until the answer is F or N for forward, or Q to quit; other
// answers print the retry text and leave the page as it stands.
int TextDlgHello::run() {
    showHeader(Messages().get("hello_page_hdr"));
    say("hello_page_body");
    print("\n");
    showLegend({"wizard_legend_f_forward", "wizard_legend_q_quit"}, "wizard_prompt_action");
    for (;;) {
        const Answer answer = askChoice("F/q", "F");
        if (answer.isLetter('F') || answer.isLetter('N')) return FORWARD;
        if (answer.isLetter('Q')) return QUIT;
        say("wizard_prompt_action_retry");
    }
}
