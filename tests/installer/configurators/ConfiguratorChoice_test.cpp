// The choice of the run's configurator: the repository check of the
// configurator the base component chooses.
#include <gtest/gtest.h>

#include <string>

#include "common/system/Opsys.h"
#include "installer/configurators/ConfiguratorChoice.h"
#include "installer/configurators/DummyConfigurator.h"
#include "tests/installer/plan/PlanTestSupport.h"

namespace {

/// A configured stand-in whose repository check answers with its own name.
class NamedCheck : public driver::DummyConfigurator {
  public:
    explicit NamedCheck(const std::string& name) : DummyConfigurator(Context()), name_(name) {
        configure();
    }

  protected:
    std::string doCheckConfiguration() override { return name_ + "'s warning"; }

  private:
    std::string name_;
};

class ConfiguratorChoice : public PlanTest {
  protected:
    /// A tree whose base component's first package is a Debian or an RPM one.
    void addBase(ComponentManager& tree, bool rpm) {
        rpm_ = rpm;
        tree.addNode(component("base", {entry({"kb"})}, {"kb=1.0"}));
    }
    void choose(ComponentManager& tree) {
        driver::create_configurator(SystemSpecificConfigurator::Context(), &repository, &tree,
                                    nullptr);
    }
};

// The repository check is made once for a kind of configurator: the wizards
// ask for its warning on every page. A tree whose base component is of
// another kind of package asks again.
TEST_F(ConfiguratorChoice, TheWarningIsCheckedAgainForAnotherKindOfBasePackage) {
    if (Opsys().isRedHatFamily()) GTEST_SKIP() << "the RedHat family always chooses yum or dnf";
    ComponentManager debian, redhat;
    addBase(debian, false);
    addBase(redhat, true);
    choose(debian);
    NamedCheck first("first");
    driver::get_repositories_warning(&first);

    choose(redhat);
    NamedCheck second("second"), third("third");
    EXPECT_EQ("second's warning", driver::get_repositories_warning(&second));
    choose(redhat);
    EXPECT_EQ("second's warning", driver::get_repositories_warning(&third)) << "checked once";
    choose(debian);
    NamedCheck fourth("fourth");
    EXPECT_EQ("fourth's warning", driver::get_repositories_warning(&fourth));
}

}  // namespace
