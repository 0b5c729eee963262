// Options that must not be lost on their way: each row sets options as the
// command line or the rc file does and checks what they configure, from
// the installers' settings to the page server's and the run's requests.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/components/ComponentManager.h"
#include "installer/driver/LegacyOptions.h"
#include "installer/driver/NonInteractiveDriver.h"
#include "installer/driver/WebModeEntry.h"
#include "installer/install/InstallerFactory.h"
#include "installer/options/Options.h"
#include "installer/run/InstallRun.h"
#include "installer/run/RunContext.h"
#include "tests/installer/loader/LoaderRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/SampleSecondProduct.h"

namespace option_effects_test {

/// Options parsed from a legacy command line.
Options parsed(std::vector<std::string> words) {
    words.insert(words.begin(), "deckwright");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    Options options;
    LegacyOptions::parse(options, static_cast<int>(words.size()), argv.data());
    return options;
}

/// The packages the run removes explicitly for these options.
std::string removals(const Options& options) {
    Repository repository;
    ComponentManager tree;
    driver::request_package_removals(tree, repository, options.removePackages);
    std::string names;
    for (const Package* package : tree.getExplicitRemovals())
        names += std::string(package->getName()) + " ";
    return names;
}

/// Every component as "product/name ", in the tree's order.
class ComponentNames : public ComponentManager::Visitor {
  public:
    void visit(const DwComponent::ptr& component) override {
        names += component->getProductId() + "/" + component->getName() + " ";
    }
    std::string names;
};

/// The components of the tree loaded for these options' release selections
/// from the sample mirror with a second product (mailer) beside vexon.
std::string loadedComponents(const Options& options) {
    const Opsys debian("Linux", "Debian", "12", "x86_64", "");
    TempDir dir;
    const std::string site = dir.file("site");
    std::filesystem::copy(SAMPLE_MIRROR_DIR, site, std::filesystem::copy_options::recursive);
    sandbox::addSecondProduct(site);
    FileFetcher fetcher(site + "/", dir.file("target"), DownloadSettings());
    BuildManager catalogue;
    CatalogueReader(fetcher, CatalogueSettings(), catalogue).read("");
    LoaderRun run(debian, dir.path());
    run.rateReleases(catalogue, debian);
    driver::select_releases(catalogue, options.given.releaseSelections);
    run.loadSelected(catalogue, fetcher, debian);
    ComponentNames names;
    run.components.accept(names);
    return names.names;
}

/// What the options ask of the product sources and of the listings, "1" or "0".
std::string gpgCheckSkipped(const Options& options) {
    return std::to_string(driver::product_source_settings(options).skip_gpg_check);
}
std::string noTierFilter(const Options& options) {
    return std::to_string(driver::reportSettings(options, options.given).no_tier_filter);
}
std::string settingsListed(const Options& options) {
    return std::to_string(driver::reportSettings(options, options.given).show_settings);
}

TEST(OptionEffects, EachOptionReachesWhatItConfigures) {
    Options ciphers;  // rc keys SSL_CIPHERS and SSL_CIPHER_SERVER_PREFERENCE
    ciphers.sslCiphers = "ECDHE+AESGCM";
    ciphers.sslCipherServerPreference = "yes";
    Options downloadOnly;  // no option sets it; a front end may
    downloadOnly.downloadOnly = true;
    const struct {
        const char* what;
        Options options;
        std::function<std::string(const Options&)> effect;
        std::string expected;
    } rows[] = {
        {"download only: the installers stop after the download", downloadOnly,
         [](const Options& o) { return std::to_string(InstallerSettings::forRun(o).downloadOnly); },
         "1"},
        {"force-remove-packages-tree", parsed({"--force-remove-packages-tree"}),
         [](const Options& o) {
             return std::to_string(InstallerSettings::forRun(o).forceRemovePackagesTree);
         },
         "1"},
        {"remove-package", parsed({"--remove-package", "vx-old", "--remove-package=vx-older"}),
         removals, "dummy_obsoleter_vx-old dummy_obsoleter_vx-older "},
        {"the cipher list and preference reach the page server", ciphers,
         [](const Options& o) {
             const PageServerSettings settings = driver::page_server_settings(o);
             return settings.ssl_ciphers + " " + settings.ssl_cipher_server_preference;
         },
         "ECDHE+AESGCM yes"},
        {"skip-gpg-check reaches the product sources", parsed({"--skip-gpg-check"}),
         gpgCheckSkipped, "1"},
        {"without skip-gpg-check the product sources check signatures", parsed({}), gpgCheckSkipped,
         "0"},
        {"all versions: no tier filter on the listings",
         parsed({"--all-versions", "--show-releases"}), noTierFilter, "1"},
        {"a tier given: the listings filter by tier", parsed({"--tier=testing", "--show-releases"}),
         noTierFilter, "0"},
        {"the default tiers: the listings filter by tier", parsed({"--show-releases"}),
         noTierFilter, "0"},
        {"show-options lists the components with their settings",
         parsed({"--show-components", "--show-options"}), settingsListed, "1"},
        {"the components alone are listed without settings", parsed({"--show-components"}),
         settingsListed, "0"},
        {"release selection: only the selected release is loaded into the tree",
         parsed({"--select-product-id", "mailer", "--select-release-id", "mailer-2.1"}),
         loadedComponents, "mailer/core mailer/spam "},
    };
    for (const auto& row : rows) EXPECT_EQ(row.expected, row.effect(row.options)) << row.what;
}

}  // namespace option_effects_test
