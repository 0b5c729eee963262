// Reading the "action" children of a build file's "bootstrapper" element.
#include <tinyxml.h>

#include <climits>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/BootstrapperExecCmd.h"

namespace {

// Returns the error instead of throwing it, so the throw stands visibly at the place that found
// the fault. The row and column lead to the element in the build file.
error actionError(const std::string& text, const TiXmlElement* element, const std::string& file) {
    error e = error::repository();
    e << text << " (" << file << ": element '" << element->Value() << "', row " << element->Row()
      << ", col " << element->Column() << ")";
    return e;
}

// Only a missing attribute is an error; one that is present but empty passes.
std::string requiredActionAttribute(const TiXmlElement* element, const char* name,
                                    const std::string& file) {
    const char* value = element->Attribute(name);
    if (value == nullptr)
        throw actionError(format_message("err_missing_attr", name), element, file);
    return value;
}

// The fallback replaces a missing attribute only. An empty one is kept, so stage="" does not
// become "execute" and the action is not chosen in that stage.
std::string actionAttributeOr(const TiXmlElement* element, const char* name, const char* fallback) {
    const char* value = element->Attribute(name);
    return value == nullptr ? std::string(fallback) : std::string(value);
}

/// The whole text as an int; anything else, or a value out of range, is a
/// reading error at the element.
int sequenceOrder(const TiXmlElement* element, const std::string& file) {
    const char* text = element->Attribute("sequence-order");
    if (text == nullptr) return 0;
    long value = 0;
    try {
        value = str_to_long(text);
    } catch (const error&) {
        // Text that is no number is given a value outside the int range, so the check below
        // reports both cases with one message. This relies on long being wider than int, as on
        // 64-bit Linux.
        value = LONG_MAX;
    }
    // For example, -5 is accepted, while 2147483648, one above a 32-bit INT_MAX, is refused.
    if (value < INT_MIN || value > INT_MAX)
        throw actionError(std::string("The value '") + text +
                              "' of the attribute sequence-order is not a whole number from " +
                              std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ".",
                          element, file);
    return static_cast<int>(value);
}

}  // namespace

namespace Bootstrapper {

void loadActions(actions_t& list, const TiXmlElement* bootstrapper, const std::string& parent_name,
                 const std::string& file) {
    // Actions are gathered here first, so an error in the third one leaves the caller's list
    // without the first two.
    actions_t read;
    for (const TiXmlElement* element : tinybind::children(bootstrapper, "action")) {
        // Only the exact text "false" switches this off; a missing attribute or "False" leaves the
        // action critical.
        const bool critical = actionAttributeOr(element, "critical", "") != "false";
        // C++ does not fix the order in which these arguments are evaluated, so with several
        // faulty attributes any one of them may be the one reported.
        auto action = std::make_shared<Action_ExecCmd>(
            requiredActionAttribute(element, "sequence", file),
            actionAttributeOr(element, "stage", STAGE_EXECUTE), sequenceOrder(element, file),
            actionAttributeOr(element, "operation", OPERATION_INSTALL), parent_name, critical,
            requiredActionAttribute(element, "exec-cmd", file),
            actionAttributeOr(element, "arch", ""));
        Log(Log::DEBUG) << " add action sequence: " << action->sequence
                        << ", sequence_order:" << action->sequence_order
                        << ", operation:" << action->operation << ", stage:" << action->stage
                        << ", exec_cmd: " << action->exec_cmd;
        read.push_back(action);
    }
    // Appending keeps what the list already holds, and the new actions stay in document order;
    // sequence_order is stored but not applied here.
    list.insert(list.end(), read.begin(), read.end());
}

}  // namespace Bootstrapper
