#include "common/packages/Component.h"

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/packages/DebPackage.h"

bool Component::isDeb() const {
    if (packages.empty()) {
        error e(1, 1, 1, 3);
        e << format_message("err_empty_comp", name);
        throw e;
    }
    return dynamic_cast<const DebPackage*>(packages.front()) != nullptr;
}
