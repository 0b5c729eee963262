// The holder of the run's configurator, never empty: the stand-in of a system without a
// usable package manager until a real configurator replaces it.
#include "installer/configurators/AutoConfigurator.h"

#include "common/base/Log.h"
#include "installer/configurators/DummyConfigurator.h"

namespace driver {

AutoConfigurator::AutoConfigurator(std::unique_ptr<SystemSpecificConfigurator> configurator,
                                   bool remove_temporary,
                                   const SystemSpecificConfigurator::Context& context)
    : configurator_(std::move(configurator)),
      remove_temporary_(remove_temporary),
      context_(context) {
    // Keeps configurator_ non-null, which the destructor and finishCurrent() rely on when they
    // call through it unchecked.
    if (!configurator_) configurator_.reset(new DummyConfigurator(context_));
}

AutoConfigurator::~AutoConfigurator() {
    // The two steps have separate try blocks so that a failed removal does not keep finish() from
    // running. An exception leaving a destructor would end the process.
    if (remove_temporary_) {
        try {
            configurator_->removeTemporaryRepositories();
        } catch (...) {
            Log(Log::WARNING) << "The temporary repositories could not be removed";
        }
    }
    try {
        configurator_->finish();
    } catch (...) {
        Log(Log::WARNING) << "The package manager's configuration could not be finished";
    }
}

void AutoConfigurator::finishCurrent() {
    if (remove_temporary_) configurator_->removeTemporaryRepositories();
    configurator_->finish();
}

void AutoConfigurator::reset(std::unique_ptr<SystemSpecificConfigurator> configurator) {
    // Both pointers own the same object here. Releasing the argument keeps it from deleting the
    // configurator still in use when the function returns.
    if (configurator && configurator.get() == configurator_.get()) {
        configurator.release();
        return;
    }
    // Runs before the replacement: if it throws, the old configurator stays in place and the new
    // one is destroyed with the argument.
    finishCurrent();
    if (!configurator) configurator.reset(new DummyConfigurator(context_));
    configurator_ = std::move(configurator);
}

}  // namespace driver
