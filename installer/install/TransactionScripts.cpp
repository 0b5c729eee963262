#include "installer/install/TransactionScripts.h"

#include "installer/configurators/YumConfigurator.h"

void registerTransactionScripts() {
    YumConfigurator::setHelperScript(YumConfigurator::kDnf, dnfTransactionScript());
    YumConfigurator::setHelperScript(YumConfigurator::kYum, yumTransactionScript());
}
