// The settings a component owns, in the text of the components listing.
#include "installer/reports/ComponentOptionsPrinter.h"

#include "common/base/error.h"
#include "installer/loader/ComponentParamOwner.h"
#include "installer/settings/ParamEnum.h"
#include "installer/settings/SubParams.h"

namespace {

const char kPrinterUnit[] = "installer/reports/ComponentOptionsPrinter";

/// A boolean's value as the listing shows it.
std::string yes_no(const std::string& value) {
    if (value == "true") return "yes";
    if (value == "false") return "no";
    // Only the exact words "true" and "false" are known here; "True", "1" or an empty value ends
    // in an internal error.
    THROW_INTERNAL_ERROR(kPrinterUnit);
}

/// What the check of param accepts beyond its type, after the type's name.
std::string accepted_values_text(const Param& param) {
    // Each kind has its own label and there is no default, so a kind added without a case here
    // reaches the internal error below.
    switch (param.kind()) {
        case Param::Kind::BOOLEAN:
            return ", yes or no";
        case Param::Kind::ENUM:
            // The text stops at the colon because visit() writes the choices on the lines that
            // follow.
            return ", one of:";
        case Param::Kind::STRING:
        case Param::Kind::PASSWORD:
        case Param::Kind::PATH:
        case Param::Kind::INTEGER:
        case Param::Kind::FLOAT:
        case Param::Kind::EMAIL:
        case Param::Kind::DOMAIN_NAME:
        case Param::Kind::HOST_NAME:
        case Param::Kind::URL:
        case Param::Kind::STATIC_TEXT:
        case Param::Kind::HIDDEN:
        case Param::Kind::GROUP: {
            std::string text;
            // The limits ("min", "1") and ("max", "9") would give ", min 1, max 9". For "exists"
            // the second half of the pair is dropped. No limits give an empty text.
            for (const auto& limit : param.getLimits())
                text += limit.first == "exists" ? ", must exist"
                                                : ", " + limit.first + " " + limit.second;
            return text;
        }
    }
    THROW_INTERNAL_ERROR(kPrinterUnit);
}

}  // namespace

// The stream is kept by reference and must outlive the printer. Indentation and count belong to
// one walk for one component, so each component needs a new printer.
ComponentOptionsPrinter::ComponentOptionsPrinter(DwComponent::ptr component, std::ostream& out)
    : component_(std::move(component)), out_(out) {}

// Only the front owner counts, so a setting shared by several components is listed under one of
// them and not repeated. With no owner, or a front owner that is not a ComponentParamOwner, the
// pointer is null and the answer is false.
bool ComponentOptionsPrinter::ownedBy(const Param& param, const DwComponent::ptr& component) {
    const Param::owners_t& owners = param.getComponents();
    const auto* owner =
        owners.empty() ? nullptr : dynamic_cast<const ComponentParamOwner*>(owners.front().get());
    return owner && owner->getComponent() == component;
}

bool ComponentOptionsPrinter::isGroup(const Param& param) {
    return param.kind() == Param::Kind::GROUP;
}

bool ComponentOptionsPrinter::leftOut(const Param& param) {
    return isGroup(param) || param.kind() == Param::Kind::HIDDEN;
}

// A current value wins over a default. When there is neither, current is false and value is left
// as the caller passed it.
bool ComponentOptionsPrinter::shownValue(const Param& param, bool& current, std::string& value) {
    current = param.isDefined();
    if (current) {
        value = param.getValue();
    } else if (param.hasDefault()) {
        value = param.getDefault();
    } else {
        return false;
    }
    if (param.kind() == Param::Kind::BOOLEAN) value = yes_no(value);
    // Masks a default password as well as a current one, so both listings get only the stars:
    // "abcd" becomes "****", and an empty password stays empty.
    if (param.kind() == Param::Kind::PASSWORD) value.assign(value.size(), '*');
    return true;
}

std::string ComponentOptionsPrinter::variantName(const Param& param, const std::string& value) {
    return param.kind() == Param::Kind::BOOLEAN ? "yes" : value;
}

void ComponentOptionsPrinter::visit(const ParamPtr& param) {
    // Set before the early return, because enterBranch() and leaveBranch() read it too: a group is
    // not printed here, yet its branch still needs a header.
    belongs_ = ownedBy(*param, component_);
    if (!belongs_ || leftOut(*param)) return;
    const std::string blanks(indent_, ' ');
    out_ << blanks << "Option: " << param->getId() << " - " << param->getDescription() << "\n";
    putTypeLine(*param);
    if (param->kind() == Param::Kind::ENUM)
        for (const auto& choice : static_cast<const ParamEnum&>(*param).getChoices())
            out_ << blanks << "  " << choice.first << " - " << choice.second << "\n";
    putValueLine(*param);
    // Reached only for settings really printed; ComponentsReporter's text listing adds these
    // counts up to find out whether there were any.
    ++count_;
}

void ComponentOptionsPrinter::putTypeLine(const Param& param) {
    // The accepted values bring their own leading comma, so a type without limits ends right after
    // its name.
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
    // The header stands at the old indentation and the sub-settings two columns further in: 4,
    // then 6, then 8 for a branch within a branch. leaveBranch() takes the step back under the
    // same belongs_ test.
    indent_ += 2;
}

void ComponentOptionsPrinter::leaveBranch(const std::shared_ptr<SubParams>&, const std::string&) {
    if (belongs_) indent_ -= 2;
}
