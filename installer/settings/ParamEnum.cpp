#include "installer/settings/ParamEnum.h"

bool ParamEnum::validate(const std::string& text) {
    for (const auto& choice : choices_)
        if (choice.first == text) return true;
    return false;
}
