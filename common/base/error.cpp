// The program's one exception type: its message lines, its four codes and the sentences the
// codes choose, and the internal-error line.
#include "common/base/error.h"

#include "common/base/BuildInfo.h"
#include "common/base/Messages.h"

// Delegates with every code 0, so the first push_back() that passes a nonzero code decides it.
error::error() : error(CLASS_UNSET, REPEAT_UNSET, STATE_UNSET, SUPPORT_UNSET) {}

// Starts with one empty line because operator<< appends to lines.back(), which needs an element to
// exist.
error::error(Class e_class_, Repeat e_repeat_, State e_state_, Support e_support_)
    : lines(1), e_class(e_class_), e_repeat(e_repeat_), e_state(e_state_), e_support(e_support_) {}

error::~error() = default;

error error::repository(Repeat r, State s, Support p) { return error(REPOSITORY, r, s, p); }
error error::user(Repeat r, State s, Support p) { return error(USER, r, s, p); }
error error::internal(Repeat r, State s, Support p) { return error(INTERNAL, r, s, p); }
error error::system(Repeat r, State s, Support p) { return error(SYSTEM, r, s, p); }
error error::dependencies(Repeat r, State s, Support p) { return error(DEPENDENCIES, r, s, p); }
error error::packages(Repeat r, State s, Support p) { return error(PACKAGES, r, s, p); }
// Only the class stays 0 here; the other three codes are already set by the defaults. A later
// push_back(PACKAGES, REPEAT_MAY_HELP) therefore makes e_class 6 but leaves e_repeat at
// REPEAT_USELESS.
error error::unclassified(Repeat r, State s, Support p) { return error(CLASS_UNSET, r, s, p); }

error& error::push_back(Class e_class_, Repeat e_repeat_, State e_state_, Support e_support_) {
    // The new line is added even when no code changes, so text streamed next goes there and not
    // onto the end of the earlier cause.
    lines.emplace_back();
    if (e_class == 0) e_class = e_class_;
    if (e_repeat == 0) e_repeat = e_repeat_;
    if (e_state == 0) e_state = e_state_;
    if (e_support == 0) e_support = e_support_;
    return *this;
}

std::string error::message() const {
    std::string text;
    // Walks backwards: lines {"disk full", "cannot install"} give "cannot install\ndisk full\n".
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        text += *line;
        text += '\n';
    }
    return text;
}

namespace {

// Takes an int because the code fields are plain ints; an unset or unknown value gives null, which
// report() takes as "no sentence".
const char* stateKey(int state) {
    switch (state) {
        case error::STATE_STABLE:
            return "error_sys_stable";
        case error::STATE_UNSURE:
            return "error_sys_unsure";
        case error::STATE_BROKEN:
            return "error_sys_broken";
        default:
            return nullptr;
    }
}

const char* supportKey(int support) {
    switch (support) {
        case error::SUPPORT_NONE:
            return "error_supp_none";
        case error::SUPPORT_MAYBE:
            return "error_supp_maybe";
        case error::SUPPORT_NEEDED:
            return "error_supp_need";
        default:
            return nullptr;
    }
}

}  // namespace

// The text from message() ends with a line end, so the state sentence is appended directly, while
// the repeat and support sentences each bring their own "\n" in front.
std::string error::report() const {
    std::string text = message();
    if (e_class == USER) return text;
    Messages messages;
    // The marks are tested before e_state and override it; with both marks set, this one wins.
    if (hasMark(PACKAGES_UNCHANGED)) {
        text += messages.get("error_sys_unchanged");
    } else if (hasMark(ONLY_BOOTSTRAPPER_CHANGED)) {
        // The message's last line tells what changed: it takes the place
        // of the sentence.
        if (!text.empty()) text.pop_back();
    } else if (const char* key = stateKey(e_state)) {
        text += messages.get(key);
    }
    // Only REPEAT_MAY_HELP adds a sentence; useless and unset add nothing.
    if (e_repeat == REPEAT_MAY_HELP) text += "\n" + messages.get("error_rep_again");
    if (const char* key = supportKey(e_support)) text += "\n" + messages.get(key);
    return text;
}

const char* error::className() const {
    switch (e_class) {
        case REPOSITORY:
            return "repository";
        case USER:
            return "user";
        case INTERNAL:
            return "internal";
        case SYSTEM:
            return "system";
        case DEPENDENCIES:
            return "dependencies";
        case PACKAGES:
            return "packages";
        default:
            return "e_class broken";
    }
}

// Returns the error instead of throwing it, so that THROW_INTERNAL_ERROR throws at the caller's
// place, where __LINE__ is expanded.
error internal_error(const char* unit, int line) {
    error e = error::internal();
    e << "An internal error occured in Vexon Installer " << build_info::version << ", revision "
      << build_info::revision << ", " << unit << ", line " << line << ".";
    return e;
}
