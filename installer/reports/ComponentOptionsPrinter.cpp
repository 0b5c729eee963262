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

bool is_hidden(const Param& param) { return is_type(param, "__type_hidden__tei9Rae9__"); }

/// A boolean's value as the listing shows it.
std::string yes_no(const std::string& value) {
    if (value == "true") return "yes";
    if (value == "false") return "no";
    THROW_INTERNAL_ERROR("installer/reports/ComponentOptionsPrinter");
}

}  // namespace

ComponentOptionsPrinter::ComponentOptionsPrinter(DwComponent::ptr component, std::ostream& out)
    : component_(std::move(component)), out_(out) {}

void ComponentOptionsPrinter::visit(const ParamPtr& param) {
    const Param::owners_t& owners = param->getComponents();
    const auto* owner =
        owners.empty() ? nullptr : dynamic_cast<const ComponentParamOwner*>(owners.front().get());
    belongs_ = owner && owner->getComponent() == component_;
    if (!belongs_ || param->getId() == kSubgroupId || is_hidden(*param)) return;
    const std::string blanks(indent_, ' ');
    out_ << blanks << "Option: " << param->getId() << " - " << param->getDescription() << "\n";
    if (const auto* choices = dynamic_cast<const ParamEnum*>(param.get()))
        for (const auto& choice : choices->getChoices())
            out_ << blanks << "  " << choice.first << " - " << choice.second << "\n";
    putValueLine(*param);
    ++count_;
}

void ComponentOptionsPrinter::putValueLine(const Param& param) {
    std::string label, value;
    if (param.isDefined()) {
        label = "Current: ";
        value = param.getValue();
    } else if (param.hasDefault()) {
        label = "Default: ";
        value = param.getDefault();
    } else {
        return;
    }
    if (is_type(param, "boolean")) value = yes_no(value);
    if (is_type(param, "password")) value.assign(value.size(), '*');
    out_ << std::string(indent_, ' ') << "  " << label << value << "\n";
}

void ComponentOptionsPrinter::enterBranch(const std::shared_ptr<SubParams>& param,
                                          const std::string& value) {
    if (!belongs_) return;
    const std::string blanks(indent_, ' ');
    if (param->getId() == kSubgroupId)
        out_ << blanks << "=== " << param->getDescription() << " ===\n";
    else
        out_ << blanks << "For variant '" << (is_type(*param, "boolean") ? "yes" : value)
             << "' following sub-options available:\n";
    indent_ += 2;
}

void ComponentOptionsPrinter::leaveBranch(const std::shared_ptr<SubParams>&, const std::string&) {
    if (belongs_) indent_ -= 2;
}
