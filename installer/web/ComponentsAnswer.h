#pragma once

#include <string>
#include <vector>

class BackendProtocol;
class ComponentManager;
class ComponentsChangeset;

/// The component tree answer: "products" holding per product its groups,
/// radio groups ("alternative_components") and components in tree order,
/// each component with its versions, build times and the changeset's marks.
/// Components of the hidden products (their installation type fixes them)
/// and hidden components that are not shown when installed are left out;
/// their groups are still written. No changeset: the process-wide default.
/// No manager: the internal error. Every component's install status must be
/// known (the getters' internal error otherwise).
void sendComponents(BackendProtocol& protocol, const ComponentManager* manager,
                    const std::vector<std::string>& hiddenProductIds,
                    const ComponentsChangeset* changeset);

/// Status "warning" and "dependencies_info": one "component" per change that
/// the resolution added ("install", "remove", "denied-remove": a removal the
/// component allows only when asked for by name), explicit requests left out,
/// then every conflicting component ("conflict") in tree order.
void sendComponentsDependenciesInfo(BackendProtocol& protocol, const ComponentManager* manager,
                                    const ComponentsChangeset& changes);
