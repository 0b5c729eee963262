// Applies values given by product and setting id to the settings it visits, collecting
// every refusal into one error text.
#include "installer/settings/ParamLoader.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/base/error.h"

void ParamManager::ParamLoader::visit(const ParamPtr& param) {
    Log(Log::DEBUG) << "ParamManager::ParamLoader::visit: entry";
    if (!param->takesAnswer()) return;
    // A setting with several owners takes its answer from the product of the first one only.
    const std::string product = param->getComponents().front()->getProductId();
    if (product.empty()) THROW_INTERNAL_ERROR("installer/settings/ParamLoader");
    const auto values = values_.find(product);
    // A product or setting without a given value is left untouched, which is not an error.
    if (values == values_.end()) return;
    const auto given = values->second.find(param->getId());
    if (given == values->second.end()) return;
    const std::string& value = given->second;
    // Must come before the log lines and error text below, which are built from this value.
    if (param->isSecret()) register_secret(value);
    const std::string where = "[" + product + "][" + param->getId() + "]=";
    // A value given for a read-only setting is dropped with a log line and adds nothing to the
    // error text.
    if (param->is_readonly()) {
        Log(Log::INFO) << "DEBUG: ParamLoader: skip of set read-only option: " << where
                       << param->shownValue(value);
        return;
    }
    Log(Log::INFO) << "DEBUG: ParamLoader: set component from option: " << where
                   << param->shownValue(value);
    // The walk picks branches after this visit, so a value accepted here decides which children
    // are visited next.
    if (param->setValue(value)) return;
    Log(Log::DEBUG) << "DEBUG: ParamLoader: Set param error: " << param->getErrorMessage();
    // The line break separates refusals; applyOptions strips the last one before it throws the
    // joined text.
    errors_ << format_message("err_param_invalid", param->getId(), param->shownValue(value))
            << " : " << param->getErrorMessage() << "\n";
}
