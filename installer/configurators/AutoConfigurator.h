#pragma once

#include <memory>

#include "installer/configurators/SystemSpecificConfigurator.h"

namespace driver {

/// The owner of the run's configurator. It is never empty: a
/// DummyConfigurator stands in when no real one applies. Replacing or
/// destroying the configurator first removes its temporary repositories
/// (unless the run keeps them, "skip-cleanup") and finishes it: commits or
/// rolls back its persistent configuration. The destructor swallows the
/// failures of both; reset() lets them through.
class AutoConfigurator {
  public:
    /// A null configurator becomes a DummyConfigurator of `context`.
    AutoConfigurator(std::unique_ptr<SystemSpecificConfigurator> configurator,
                     bool remove_temporary, const SystemSpecificConfigurator::Context& context);
    ~AutoConfigurator();
    AutoConfigurator(const AutoConfigurator&) = delete;
    AutoConfigurator& operator=(const AutoConfigurator&) = delete;

    void reset(std::unique_ptr<SystemSpecificConfigurator> configurator);

    SystemSpecificConfigurator* get() const { return configurator_.get(); }
    SystemSpecificConfigurator* operator->() const { return configurator_.get(); }

  private:
    void finishCurrent();

    std::unique_ptr<SystemSpecificConfigurator> configurator_;
    bool remove_temporary_;
    SystemSpecificConfigurator::Context context_;
};

}  // namespace driver
