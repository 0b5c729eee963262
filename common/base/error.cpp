#include "common/base/error.h"

#include "common/base/BuildInfo.h"
#include "common/base/Messages.h"

error::error() : error(0, 0, 0, 0) {}

error::error(int e_class_, int e_repeat_, int e_state_, int e_support_)
    : lines(1), e_class(e_class_), e_repeat(e_repeat_), e_state(e_state_), e_support(e_support_) {}

error::~error() = default;

error& error::push_back(int e_class_, int e_repeat_, int e_state_, int e_support_) {
    lines.emplace_back();
    if (e_class == 0) e_class = e_class_;
    if (e_repeat == 0) e_repeat = e_repeat_;
    if (e_state == 0) e_state = e_state_;
    if (e_support == 0) e_support = e_support_;
    return *this;
}

std::string error::message() const {
    std::string text;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        text += *line;
        text += '\n';
    }
    return text;
}

namespace {

const char* stateKey(int state) {
    switch (state) {
        case 1:
            return "error_sys_stable";
        case 2:
            return "error_sys_unsure";
        case 3:
            return "error_sys_broken";
        default:
            return nullptr;
    }
}

const char* supportKey(int support) {
    switch (support) {
        case 1:
            return "error_supp_none";
        case 2:
            return "error_supp_maybe";
        case 3:
            return "error_supp_need";
        default:
            return nullptr;
    }
}

}  // namespace

std::string error::report() const {
    std::string text = message();
    if (e_class == USER) return text;
    Messages messages;
    if (const char* key = stateKey(e_state)) text += messages.get(key);
    if (e_repeat == 2) text += "\n" + messages.get("error_rep_again");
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

error internal_error(const char* unit, int line) {
    error e(3, 1, 1, 3);
    e << "An internal error occured in Vexon Installer " << build_info::version << ", revision "
      << build_info::revision << ", " << unit << ", line " << line << ".";
    return e;
}
