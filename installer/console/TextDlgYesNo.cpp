// A yes/no question.
#include "installer/console/TextDlgYesNo.h"

#include <cctype>

// Prints the question once, then reads lines until one means yes or no; an empty line without a
// yes default gets the retry text.
int TextDlgYesNo::run() {
    print("\n" + text);
    std::string prompt = defaultYes ? " [Y/n]" : " [y/n]";
    for (;;) {
        std::string answer = askText(prompt, "");
        // std::tolower() is undefined for negative values, which a plain char may hold.
        for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((answer.empty() && defaultYes) || answer == "y" || answer == "yes") return YES;
        if (answer == "n" || answer == "no") return NO;
        say("yesno_retry");
    }
}
