// Checks of the setting and preset names given on the command line against what the loaded
// builds offer, before anything changes.
#include "installer/driver/CommandNames.h"

#include <boost/algorithm/string/predicate.hpp>
#include <map>
#include <set>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "installer/driver/CommandInterface.h"
#include "installer/options/Options.h"
#include "installer/options/RcLine.h"
#include "installer/settings/Param.h"
#include "installer/settings/ParamManager.h"

namespace command_names {

namespace {

/// The setting ids the loaded builds declare, by product.
class DeclaredIds : public ParamManager::Visitor {
  public:
    // Params that take no answer are left out, so naming one on the command line counts as
    // unknown.
    void visit(const ParamPtr& param) override {
        if (!param->takesAnswer()) return;
        // An id is filed under the product of its param's first component, so the component list
        // must not be empty; an id met again for the same product collapses in the set.
        ids[param->getComponents().front()->getProductId()].insert(param->getId());
    }
    std::map<std::string, std::set<std::string>> ids;
};

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

error refusal() {
    return error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
}

}  // namespace

void refuseUnknownSettings(ParamManager& settings, const Options& options,
                           const Selections& selections) {
    // The command is tested first because "list" has an "options" switch as well, whose bool the
    // vector read below would refuse with a bad cast.
    if (options.command != "install" || !CommandInterface::given(options.variables, "options"))
        return;
    DeclaredIds declared;
    settings.accept(declared, ParamPtr(), ParamManager::ALL);
    // A product for which nothing was collected gets an empty set here, so each name parsed below
    // is reported.
    const std::set<std::string>& known = declared.ids[selections.productSelector];
    static const RcLine grammar(RcLine::SETTING_ID);
    std::vector<std::string> unknown;
    for (const std::string& text : options.variables["options"].as<std::vector<std::string>>()) {
        std::string name, value;
        // An entry the grammar does not accept is passed over here; an unknown name given twice is
        // listed twice, in command-line order.
        if (grammar.parse(text, name, value) && !known.count(name)) unknown.push_back(name);
    }
    if (!unknown.empty())
        throw refusal() << format_message("err_params_not_found_in_prod",
                                          selections.productSelector, joined(unknown));
}

const InstTypes::type_t& presetOf(const InstTypes::product_t& product, const std::string& name) {
    std::vector<std::string> offered;
    for (const InstTypes::type_t& type : product.types) {
        // Each of a preset's names can match, and the first matching preset in product order wins.
        for (const std::string& type_name : type.names)
            if (boost::iequals(type_name, name)) return type;
        // Only the first name goes into the message, so a preset with several names is offered
        // once.
        if (!type.names.empty()) offered.push_back(type.names.front());
    }
    throw refusal() << format_message("err_preset_not_found_in_prod", name, product.prod_id,
                                      joined(offered));
}

}  // namespace command_names
