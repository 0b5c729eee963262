// The component settings page: how many components need settings and how many are open,
// and the questions that ask them.
#include "installer/console/TextDlgOptions.h"

#include "common/base/FormatMessage.h"
#include "installer/console/TextDlgOptionsAsker.h"
#include "installer/settings/ParamManager.h"

// Counts the components with complete settings, offers the matching keys and, if asked, runs the
// questions. draw() sets mode from the counts, and the hint and the meaning of R and U depend on
// it, so it has to run before the loop. Once askAll() has run, the page is left with FORWARD and
// is not drawn again.
int TextDlgOptions::run() {
    draw();
    // Indexed by mode, so the order must follow its enumerators: the hint with r belongs to
    // ALL_DEFINED, the one with u to SOME_UNDEFINED.
    static const char* const hints[] = {"F/r/b/q", "F/b/q", "F/u/b/q"};
    for (;;) {
        const Answer answer = askChoice(hints[mode], "F");
        if (answer.isLetter('F') || answer.isLetter('N')) {
            // With everything defined F skips the questions; otherwise it asks for all settings,
            // while U asks only for the undefined ones.
            if (mode != ALL_DEFINED) askAll(false);
            return FORWARD;
        }
        if (answer.isLetter('U') && mode == SOME_UNDEFINED) return askAll(true);
        if ((answer.isLetter('U') || answer.isLetter('R')) && mode == ALL_DEFINED) {
            return askAll(false);
        }
        if (answer.isLetter('B') || answer.isLetter('P')) return BACK;
        if (answer.isLetter('Q')) return QUIT;
        say("wizard_prompt_action_retry");
    }
}

void TextDlgOptions::draw() {
    showHeader(Messages().get("options_page_hdr"));
    const int all = settings->countComponentsWithSettings();
    const int complete = settings->countComponentsWithCompleteSettings();
    print(std::to_string(all));
    say("options_page_body1");
    // Tested first, so 0 of 0 counts as NONE_DEFINED. With 5 components and 3 complete, the last
    // branch reports 2.
    if (complete == 0) {
        say("options_page_body3");
        mode = NONE_DEFINED;
    } else if (all == complete) {
        say("options_page_body4");
        mode = ALL_DEFINED;
    } else {
        print(format_message("options_page_body2", all - complete));
        mode = SOME_UNDEFINED;
    }
    print("\n");
    if (mode == ALL_DEFINED) {
        showLegend({"wizard_legend_f_forward_skip_params", "wizard_legend_r_redefine_params_all",
                    "wizard_legend_b_back", "wizard_legend_q_quit"},
                   "wizard_prompt_action");
    } else if (mode == NONE_DEFINED) {
        showLegend({"wizard_legend_f_forward_specify_params", "wizard_legend_b_back",
                    "wizard_legend_q_quit"},
                   "wizard_prompt_action");
    } else {
        showLegend(
            {"wizard_legend_f_forward_specify_params", "wizard_legend_u_specify_undefined_params",
             "wizard_legend_b_back", "wizard_legend_q_quit"},
            "wizard_prompt_action");
    }
}

int TextDlgOptions::askAll(bool undefinedOnly) {
    Asker asker(io_, undefinedOnly);
    // One pass always runs, and another follows while the asker requests it. restart() must
    // precede startSetting(), which supplies the starting point of the pass.
    do {
        asker.restart();
        settings->accept(asker, asker.startSetting(), ParamManager::EDITABLE_ONLY);
    } while (asker.redefineRequested());
    return FORWARD;
}
