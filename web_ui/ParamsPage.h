#pragma once

#include <string>

struct dwhttpd_arg;

/// The component parameters page: every setting of the chosen components
/// as a form field, grouped by product and component; the posted values go
/// to the installer as "set_component_params".
void page_component_params(dwhttpd_arg* arg);

/// The "set_component_params" request of the posted form: per product of
/// "product_list" the settings named by its "<product>_parameters" list
/// with the values of their fields (empty when absent: a clear box).
std::string component_params_request(dwhttpd_arg* arg);
