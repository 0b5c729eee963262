#include "installer/console/TextDlgPrompt.h"

int TextDlgPrompt::run() {
    answer = askText(prompt, defaultText);
    return DONE;
}
