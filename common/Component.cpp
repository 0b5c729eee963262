#include "Component.h"

#include <boost/format.hpp>

#include "DebPackage.h"
#include "Messages.h"
#include "error.h"

bool Component::isDeb() const {
    if (packages.empty()) {
        error e(1, 1, 1, 3);
        e << boost::format(Messages().get("err_empty_comp")) % name;
        throw e;
    }
    return dynamic_cast<const DebPackage*>(packages.front()) != nullptr;
}
