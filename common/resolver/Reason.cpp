// Why the resolver put a package on its black list, as its log lines and explanations tell it.
#include "common/resolver/Reason.h"

#include <sstream>

#include "common/packages/Package.h"

Reason::~Reason() = default;

std::string Reason::toString() const {
    std::ostringstream out;
    print(out);
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const Reason& reason) {
    reason.print(out);
    return out;
}

void ReasonUnresolved::print(std::ostream& out) const {
    out << "dependency '" << *dependency << "' is unresolved";
}

void ReasonClash::print(std::ostream& out) const {
    out << *package << " is conflicting with newly installed " << *newPackage;
}
