// A component of the loaded tree as the owner of its settings: what the settings ask of
// their component (its files, its product), answered by the component.
#include "installer/loader/ComponentParamOwner.h"

#include "installer/catalogue/Build.h"

std::string ComponentParamOwner::getParametersFilePath() const {
    return component_->getBuild()->parameters_file;
}
