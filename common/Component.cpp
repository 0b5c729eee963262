#include "Component.h"

#include <boost/format.hpp>

#include "DebPackage.h"
#include "Messages.h"
#include "error.h"

bool Component::isDeb() const {
    if (packages.empty()) {
        error e(1, 1, 1, 3);
        boost::format text(Messages().get("err_empty_comp"));
        text.exceptions(boost::io::no_error_bits);  // a translation without "%s" still reads
        e << (text % name).str();
        throw e;
    }
    return dynamic_cast<const DebPackage*>(packages.front()) != nullptr;
}
