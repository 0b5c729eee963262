// The sub-group: a nested branch of components, radio groups and further sub-groups.
#include "installer/components/DwSubGroup.h"

char DwSubGroup::getStateChar() const {
    if (children_.empty()) return ' ';
    const char first = children_.front()->getStateChar();
    for (std::size_t i = 1; i < children_.size(); ++i) {
        if (children_[i]->getStateChar() != first) return '.';
    }
    return first;
}
