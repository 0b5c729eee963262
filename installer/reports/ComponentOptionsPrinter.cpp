#include "installer/reports/ComponentOptionsPrinter.h"

#include <cstring>

#include "common/base/error.h"
#include "installer/loader/ComponentParamOwner.h"
#include "installer/settings/ParamEnum.h"
#include "installer/settings/SubParams.h"

namespace {

const char kSubgroupId[] = "__SUBGROUP";

bool is_type(const Param& param, const char* type) {
    return std::strcmp(param.getTypeName(), type) == 0;
}

/// A boolean's value as the listing shows it.
std::string yes_no(const std::string& value) {
    if (value == "true") return "yes";
    if (value == "false") return "no";
    THROW_INTERNAL_ERROR("installer/reports/ComponentOptionsPrinter");
}

/// What the check of param accepts beyond its type, after the type's name.
std::string accepted_values_text(const Param& param) {
    if (is_type(param, "boolean")) return ", yes or no";
    if (is_type(param, "enum")) return ", one of:";
    std::string text;
    for (const auto& limit : param.getLimits())
        text += limit.first == "exists" ? ", must exist" : ", " + limit.first + " " + limit.second;
    return text;
}

}  // namespace

ComponentOptionsPrinter::ComponentOptionsPrinter(DwComponent::ptr component, std::ostream& out)
    : component_(std::move(component)), out_(out) {}

bool ComponentOptionsPrinter::ownedBy(const Param& param, const DwComponent::ptr& component) {
    const Param::owners_t& owners = param.getComponents();
    const auto* owner =
        owners.empty() ? nullptr : dynamic_cast<const ComponentParamOwner*>(owners.front().get());
    return owner && owner->getComponent() == component;
}

bool ComponentOptionsPrinter::isGroup(const Param& param) { return param.getId() == kSubgroupId; }

bool ComponentOptionsPrinter::leftOut(const Param& param) {
    return isGroup(param) || is_type(param, "__type_hidden__tei9Rae9__");
}

bool ComponentOptionsPrinter::shownValue(const Param& param, bool& current, std::string& value) {
    current = param.isDefined();
    if (current) {
        value = param.getValue();
    } else if (param.hasDefault()) {
        value = param.getDefault();
    } else {
        return false;
    }
    if (is_type(param, "boolean")) value = yes_no(value);
    if (is_type(param, "password")) value.assign(value.size(), '*');
    return true;
}

std::string ComponentOptionsPrinter::variantName(const Param& param, const std::string& value) {
    return is_type(param, "boolean") ? "yes" : value;
}

void ComponentOptionsPrinter::visit(const ParamPtr& param) {
    belongs_ = ownedBy(*param, component_);
    if (!belongs_ || leftOut(*param)) return;
    const std::string blanks(indent_, ' ');
    out_ << blanks << "Option: " << param->getId() << " - " << param->getDescription() << "\n";
    putTypeLine(*param);
    if (const auto* choices = dynamic_cast<const ParamEnum*>(param.get()))
        for (const auto& choice : choices->getChoices())
            out_ << blanks << "  " << choice.first << " - " << choice.second << "\n";
    putValueLine(*param);
    ++count_;
}

void ComponentOptionsPrinter::putTypeLine(const Param& param) {
    out_ << std::string(indent_, ' ') << "  Type: " << param.getTypeName()
         << accepted_values_text(param) << "\n";
}

void ComponentOptionsPrinter::putValueLine(const Param& param) {
    bool current = false;
    std::string value;
    if (!shownValue(param, current, value)) return;
    out_ << std::string(indent_, ' ') << "  " << (current ? "Current: " : "Default: ") << value
         << "\n";
}

void ComponentOptionsPrinter::enterBranch(const std::shared_ptr<SubParams>& param,
                                          const std::string& value) {
    if (!belongs_) return;
    const std::string blanks(indent_, ' ');
    if (isGroup(*param))
        out_ << blanks << "=== " << param->getDescription() << " ===\n";
    else
        out_ << blanks << "For variant '" << variantName(*param, value)
             << "' following sub-options available:\n";
    indent_ += 2;
}

void ComponentOptionsPrinter::leaveBranch(const std::shared_ptr<SubParams>&, const std::string&) {
    if (belongs_) indent_ -= 2;
}
