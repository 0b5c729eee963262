// Hands the transaction scripts the program carries to the yum/dnf configurator.
#include "installer/install/TransactionScripts.h"

#include "installer/configurators/YumConfigurator.h"

void registerTransactionScripts() {
    YumConfigurator::setHelperScript(YumConfigurator::kDnf, dnfTransactionScript());
    YumConfigurator::setHelperScript(YumConfigurator::kYum, yumTransactionScript());
}
