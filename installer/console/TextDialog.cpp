// The console routines every page and question shares: header, prompts, answers, key hints,
// passwords and the end of input.
#include "installer/console/TextDialog.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ostream>

#include "common/base/DisplayWidth.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "installer/console/ConsoleIo.h"
#include "installer/console/Pager.h"
#include "installer/console/TerminalText.h"

TextDialog::Answer TextDialog::parseAnswer(const std::string& text) {
    Answer answer;
    if (text.empty()) return answer;
    const unsigned char first = static_cast<unsigned char>(text[0]);
    if (text.size() == 1 && std::isalpha(first)) {
        answer.kind = Answer::LETTER;
        answer.value = std::toupper(first);
        return answer;
    }
    for (char c : text) {
        if (c < '0' || c > '9') return answer;
    }
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == 0 && value <= 2147483647L) {
        answer.kind = Answer::NUMBER;
        answer.value = static_cast<int>(value);
    }
    return answer;
}

std::string TextDialog::numberColumn(long number) {
    std::string text = std::to_string(number);
    return text.size() < 2 ? " " + text : text;
}

std::string TextDialog::keyHint(const std::string& letters, long count) {
    if (count <= 0) return "b/q";
    if (count == 1) return letters + "/1";
    return letters + "/1-" + std::to_string(count);
}

// Everything printed passes terminal_text: catalogue texts reach the screen
// through many pages, and none of them may drive the operator's terminal.
void TextDialog::print(const std::string& text) const { io_.out() << terminal_text(text); }

void TextDialog::say(const char* key) const { io_.out() << Messages().get(key); }

void TextDialog::showLegend(std::initializer_list<const char*> actions, const char* prompt) const {
    say("wizard_legend_header");
    print("\n");
    for (const char* key : actions) {
        say(key);
        print("\n");
    }
    // Only where the pager can run: a page on streams, or one that fits the
    // screen, keeps its legend as it is.
    pageKeyOffered_ = io_.isTerminal() && mayBeTallerThanScreen(prompt);
    if (pageKeyOffered_) {
        say("wizard_legend_v_view_page");
        print("\n");
    }
    print("\n");
    say(prompt);
}

bool TextDialog::mayBeTallerThanScreen(const char* prompt) const {
    if (!io_.collectingPage()) return false;
    // The key hint is not known yet: room for one as long as the longest
    // the pages give ("F/b/q/a/d/v/1-99").
    const std::string promptLine = Messages().get(prompt) + " [" + std::string(16, 'x') + "]: ";
    const long columns = io_.columns();
    // The rows so far end with the one the legend line would take; then
    // come the empty line and the prompt's.
    return screenRows(io_.pageSoFar(), columns) + 1 + screenRows(promptLine, columns) > io_.rows();
}

std::string TextDialog::withPageKey(const std::string& hint) {
    const std::string key(1, static_cast<char>(std::tolower(kPageKey)));
    const std::string::size_type numbers = hint.find("/1");
    if (numbers == std::string::npos) return hint + "/" + key;
    return hint.substr(0, numbers) + "/" + key + hint.substr(numbers);
}

void TextDialog::showHeader(const std::string& title) const {
    Progress::interruption_point();
    io_.clearScreen();
    io_.startPage(title);
    pageKeyOffered_ = false;
    // The rule fits a screen narrower than itself, where it would wrap.
    const int columns = io_.columns();
    const int rule = columns > 0 && columns < 79 ? columns : 79;
    print(title + "\n" + std::string(rule, '=') + "\n\n");
}

long TextDialog::screenRows(const std::string& text, long columns) {
    long rows = 0;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find('\n', start);
        const long width = static_cast<long>(displayWidth(text.substr(start, end - start)));
        rows += columns > 0 && width > columns ? (width + columns - 1) / columns : 1;
        if (end == std::string::npos) return rows;
        start = end + 1;
    }
}

void TextDialog::showPage() const {
    if (!io_.collectingPage()) return;
    const std::string page = io_.takePage();
    // A page taller than the screen would lose its top: it is read in the
    // pager first, then shown as usual with its prompt at the bottom. A
    // redraw of the same page (a toggle, a refused answer) is only shown:
    // the operator has read it, and the next key goes to the page.
    // A page that offers the pager's key is paged as one that is taller:
    // what the legend offers, the page does.
    const bool tall = pageKeyOffered_ || screenRows(page, io_.columns()) > io_.rows();
    if (io_.isTerminal() && !io_.redrawingPage() && tall) Pager(io_).browse(page);
    io_.writeBroken(page);
    shownPage_ = page;
}

void TextDialog::showPageAgain() const {
    io_.clearScreen();
    Pager(io_).browse(shownPage_);
    io_.writeBroken(shownPage_);
}

bool TextDialog::readLine(std::string& line) const {
    showPage();
    Progress::interruption_point();
    return io_.readLine(line);
}

TextDialog::Answer TextDialog::askChoice(const std::string& shown,
                                         const std::string& defaultAnswer) const {
    if (!shown.empty()) print(" [" + (pageKeyOffered_ ? withPageKey(shown) : shown) + "]: ");
    for (;;) {
        std::string line;
        const bool read = readLine(line);
        if (Progress::take_stop_request()) {
            io_.in().clear();
            Progress::interruption_point();
        }
        if (!read) throwUserLost();
        const Answer answer = parseAnswer(line.empty() ? defaultAnswer : line);
        if (!pageKeyOffered_ || !answer.isLetter(kPageKey)) return answer;
        // The page shown again ends with this question: the next answer
        // goes to it as the first would have.
        showPageAgain();
    }
}

std::string TextDialog::askText(const std::string& prompt, const std::string& defaultText) const {
    print(prompt);
    if (!defaultText.empty()) print(" [" + defaultText + "]");
    print(": ");
    std::string line;
    if (!readLine(line)) throwUserLost();
    return line.empty() ? defaultText : line;
}

std::string TextDialog::askPassword(const std::string& prompt,
                                    const std::string& defaultText) const {
    for (;;) {
        print(prompt);
        if (!defaultText.empty()) print(" [" + std::string(defaultText.size(), '*') + "]");
        print(": ");
        std::string first;
        showPage();
        Progress::interruption_point();
        // A closed input gives no password for ever: the session is over.
        if (!io_.readSecretLine(first)) throwUserLost();
        if (first.empty()) {
            if (!defaultText.empty()) return defaultText;
            continue;
        }
        say("retype_password");
        std::string second;
        Progress::interruption_point();
        if (!io_.readSecretLine(second)) throwUserLost();
        if (first == second) return first;
        say("err_passwds_missmatch");
        print("\n");
    }
}

void TextDialog::showMessageAndWait(const std::string& text) const {
    print("\n\n" + text + "\n");
    Log(Log::WARNING) << text;
    showPage();
    Progress::interruption_point();
    say("message_press_enter");
    print(" ");
    std::string line;
    if (!io_.readLine(line)) throwUserLost();
}

void TextDialog::throwUserLost() {
    // Pages come before the package step, or after it has reported: leaving
    // one says nothing of the packages, and the operator who ended the
    // session is asked to do nothing (neither to try again nor to resolve
    // an issue).
    error lost(error::SYSTEM, error::REPEAT_UNSET, error::STATE_UNSET, error::SUPPORT_UNSET);
    lost << Messages().get("err_user_lost");
    throw lost;
}
