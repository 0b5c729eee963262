#include "installer/loader/ComponentParamOwner.h"

#include "installer/catalogue/Build.h"

std::string ComponentParamOwner::getParametersFilePath() const {
    return component_->getBuild()->parameters_file;
}
