// The component record: what a build file says about one product component (its packages,
// relations, key packages and how it is offered), shared by the catalogue and the tree.
#include "common/packages/Component.h"

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DebPackage.h"

Component::Component(const std::string& nameAndDescription) {
    const std::size_t blank = nameAndDescription.find(' ');
    name = nameAndDescription.substr(0, blank);
    if (blank != std::string::npos) description = nameAndDescription.substr(blank + 1);
    if (name.empty()) {
        error e = error::repository();
        e << Messages().get("err_bad_component");
        throw e;
    }
}

bool Component::isDeb() const {
    if (packages.empty()) {
        error e = error::repository();
        e << format_message("err_empty_comp", name);
        throw e;
    }
    return dynamic_cast<const DebPackage*>(packages.front()) != nullptr;
}
