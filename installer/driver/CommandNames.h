#pragma once

#include <string>

#include "installer/catalogue/InstTypes.h"

class Options;
class ParamManager;
struct Selections;

/// The checks of the names an operator gives on the command line against
/// what the loaded builds offer, before anything changes: the command
/// interface runs strict, so a name that matches nothing is refused rather
/// than skipped.
namespace command_names {

/// Refuses a setting named with the install command's "--options" that no
/// component of the product declares: error::user() with
/// "err_params_not_found_in_prod" naming the product and the unknown names;
/// the product is the one the command's selections name. Nothing for other
/// commands or the legacy options.
void refuseUnknownSettings(ParamManager& settings, const Options& options,
                           const Selections& selections);

/// The product's preset named name (ignoring case, as the lookup does);
/// error::user() with "err_preset_not_found_in_prod" naming the preset, the
/// product and the product's presets when there is none.
const InstTypes::type_t& presetOf(const InstTypes::product_t& product, const std::string& name);

}  // namespace command_names
