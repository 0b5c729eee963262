#pragma once

#include "common/transport/BackendProtocol.h"

class ParamManager;

/// The settings answer: "products" holding per product the settings of the
/// components being installed, a setting of one component under its
/// "components"/"component"/"settings", one shared by several components in
/// the product's own "settings", nested as the settings nest (a group's
/// settings inside its "group", an enumeration's branch in
/// "choice"/"settings", a boolean's sub-settings in its "settings"). A value
/// that the last check refused sets the status "bad_values" and shows the
/// entered text with an "error". A secret setting's stored value is shown as
/// BackendProtocol::kPasswordPlaceholder. No manager: the internal error.
void sendComponentParams(BackendProtocol& protocol, ParamManager* manager);

/// Drops the submitted values that are the placeholder of a secret setting
/// that has a value: the page sent back what it was shown, and the stored
/// value stays.
void keepUnchangedSecrets(BackendProtocol::ComponentParams& values, ParamManager& manager);
