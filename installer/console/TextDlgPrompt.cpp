// A free-text question whose empty answer keeps the default.
#include "installer/console/TextDlgPrompt.h"

int TextDlgPrompt::run() {
    answer = askText(prompt, defaultText);
    return DONE;
}
