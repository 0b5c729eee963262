// The repository processor: the product sources follow the selection of
// components, and the configurator is asked once per change.

#include "installer/configurators/RepositoryProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/DwComponent.h"
#include "installer/configurators/SystemSpecificConfigurator.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/repos/SourceManager.h"
#include "installer/repos/SourceVexon.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

using namespace product_builds;

namespace {

/// Counts the requests to rewrite the sources; does nothing else.
class CountingConfigurator : public SystemSpecificConfigurator {
  public:
    explicit CountingConfigurator(CommandRunner& runner)
        : SystemSpecificConfigurator(context(runner)) {}
    void reconfigureSources() override { ++reconfigured; }
    int reconfigured = 0;

  private:
    static Context context(CommandRunner& runner) {
        Context c;
        c.runner = &runner;
        return c;
    }
    const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
    void doInit() override {}
    void removeTemporarySources() override {}
};

const char* const kAddonSections = R"(<thirdparty thirdparty_dir="tp"/><extras extras_dir="ex"/>)";

class RepositoryProcessorTest : public ::testing::Test {
  protected:
    RepositoryProcessorTest()
        : log(dir.file("log")),
          debug(Log::DEBUG),
          fetcher("http://mirror.test/vx/", dir.file("cache"), DownloadSettings()),
          manager(&repository, runner, almalinux()),
          configurator(runner) {}

    /// A component of build, its install mode and request set.
    void addComponent(const boost::shared_ptr<Build>& build, const std::string& name,
                      DwComponent::install_mode_t mode, request_mode_t request) {
        auto component = boost::make_shared<DwComponent>(build, name, name, "",
                                                         std::vector<DwComponent::package_entry>());
        component->setInstallMode(mode);
        component->setRequest(request);
        components.addNode(component);
    }

    /// One walk of a processor; the log from it on.
    void process(SystemSpecificConfigurator* with) {
        log.restart();
        RepositoryProcessor processor(&repository, &fetcher, &manager, with);
        components.accept(processor);
    }

    /// Kind of each product source, with the number of the build (1-based in
    /// builds) it belongs to.
    std::vector<std::string> sources(const std::vector<boost::shared_ptr<Build>>& builds) const {
        std::vector<std::string> result;
        for (const auto& source : manager.getSources()) {
            const auto* product = dynamic_cast<const SourceVexon*>(source.get());
            for (std::size_t i = 0; product != nullptr && i < builds.size(); ++i)
                if (product->getBuild() == builds[i].get())
                    result.push_back(std::string(1, product->getKind()) + std::to_string(i + 1));
        }
        return result;
    }

    std::size_t count(const std::string& what) const {
        const std::string text = log.text();
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    }

    TempDir dir;
    TestLog log;
    FileLogLevel debug;
    Repository repository;
    RecordingCommandRunner runner;
    FileFetcher fetcher;
    SourceManager manager;
    CountingConfigurator configurator;
    ComponentManager components;
};

TEST_F(RepositoryProcessorTest, ChosenComponentOfLazyAddonActivatesItsSourcesOnce) {
    const auto base = makeBuild(dir, R"(build_dir="dist")", "");
    const auto addon = makeBuild(dir, R"(build_dir="addon")", kAddonSections);
    manager.createSources(fetcher, base);
    addComponent(base, "core", DwComponent::UP2DATE, REQ_UNSPECIFIED);
    addComponent(addon, "tool-a", DwComponent::INSTALL, REQ_INSTALL);
    addComponent(addon, "tool-b", DwComponent::INSTALL, REQ_INSTALL);
    addComponent(addon, "tool-c", DwComponent::INSTALL, REQ_UNSPECIFIED);

    process(&configurator);
    EXPECT_EQ((std::vector<std::string>{"b1", "b2", "t2", "x2"}), sources({base, addon}));
    EXPECT_EQ(1, configurator.reconfigured);
    EXPECT_EQ(1u, count("DEBUG: activating repositories from "));
    EXPECT_EQ(1u, count("Info: dynamic components selection was changed, reconfiguring sources."));

    process(&configurator);
    EXPECT_EQ(4u, manager.getSources().size()) << "a second walk converges";
    EXPECT_EQ(1, configurator.reconfigured);
    EXPECT_EQ(0u, count("activating"));
}

TEST_F(RepositoryProcessorTest, DeselectingTheLastComponentDropsAllKinds) {
    const auto base = makeBuild(dir, R"(build_dir="dist")", "");
    const auto addon = makeBuild(dir, R"(build_dir="addon")", kAddonSections);
    manager.createSources(fetcher, base);
    manager.createSources(fetcher, addon);
    manager.addSystemExtensionsSource(&components);
    addComponent(base, "core", DwComponent::UP2DATE, REQ_UNSPECIFIED);
    addComponent(addon, "tool-a", DwComponent::UP2DATE, REQ_REMOVE);
    addComponent(addon, "tool-b", DwComponent::INSTALL, REQ_UNSPECIFIED);

    process(&configurator);
    EXPECT_EQ((std::vector<std::string>{"b1"}), sources({base, addon}));
    EXPECT_EQ(2u, manager.getSources().size()) << "the extension source stays";
    EXPECT_EQ(1u, count("DEBUG: deactivating repositories from "));
    EXPECT_EQ(1, configurator.reconfigured);
}

TEST_F(RepositoryProcessorTest, SettledSelectionChangesNothing) {
    const auto base = makeBuild(dir, R"(build_dir="dist")", "");
    manager.createSources(fetcher, base);
    addComponent(base, "core", DwComponent::UP2DATE, REQ_UNSPECIFIED);
    addComponent(base, "extra", DwComponent::INSTALL, REQ_UNSPECIFIED);
    process(&configurator);
    EXPECT_EQ((std::vector<std::string>{"b1"}), sources({base}));
    EXPECT_EQ(0, configurator.reconfigured);
    EXPECT_EQ(0u, count("activating"));
    EXPECT_EQ(0u, count("Info: dynamic"));
}

TEST_F(RepositoryProcessorTest, WithoutConfiguratorSourcesStillFollow) {
    const auto addon = makeBuild(dir, R"(build_dir="addon")", "");
    addComponent(addon, "tool-a", DwComponent::INSTALL, REQ_INSTALL);
    process(nullptr);
    EXPECT_EQ((std::vector<std::string>{"b1"}), sources({addon}));
    EXPECT_EQ(0u, count("Info: dynamic"));
}

TEST(RepositoryProcessorDebian, BuildWithoutAptLinesNeverCountsActive) {
    TempDir dir;
    TestLog log(dir.file("log"));
    FileLogLevel debug(Log::DEBUG);
    Repository repository;
    RecordingCommandRunner runner;
    const FileFetcher fetcher("http://mirror.test/vx/", dir.file("cache"), DownloadSettings());
    SourceManager manager(&repository, runner, debian());
    CountingConfigurator configurator(runner);
    ComponentManager components;
    const auto build = makeBuild(dir, R"(build_dir="dist")", "");
    auto component = boost::make_shared<DwComponent>(build, "core", "core", "",
                                                     std::vector<DwComponent::package_entry>());
    component->setInstallMode(DwComponent::UP2DATE);
    components.addNode(component);
    for (int walk = 1; walk <= 2; ++walk) {
        RepositoryProcessor processor(&repository, &fetcher, &manager, &configurator);
        components.accept(processor);
        EXPECT_TRUE(manager.getSources().empty());
        EXPECT_EQ(walk, configurator.reconfigured);
    }
}

}  // namespace
