/*
 * Tells from the first package alone whether a component is Debian; an empty one throws instead.
 */
#include "Component.h"

#include "DebPackage.h"
#include "FormatMessage.h"
#include "error.h"

bool Component::isDeb() const {
    if (packages.empty()) {
        error e(1, 1, 1, 3);
        e << format_message("err_empty_comp", name);
        throw e;
    }
    return dynamic_cast<const DebPackage*>(packages.front()) != nullptr;
}
