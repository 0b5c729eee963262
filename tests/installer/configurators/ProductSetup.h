#pragma once

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <memory>
#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/repos/SourceManager.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/TempDir.h"

/// Products with loaded builds and their sources in a source manager, as the
/// build loader leaves them for the configurators.
class ProductSetup {
  public:
    ProductSetup(CommandRunner& runner, const Opsys& system, const std::string& mirror)
        : sources(&repository, runner, system), system_(system), mirror_(mirror) {}

    /// Loads a build of product whose build file has these root attributes
    /// and sections, and adds its sources (from mirror, the setup's when empty).
    boost::shared_ptr<Build> load(const std::string& product_id, const std::string& attributes,
                                  const std::string& sections = "",
                                  const std::string& mirror = "") {
        auto product = boost::make_shared<Product>();
        product->id = product_id;
        auto release = boost::make_shared<Release>(product, product_id + "-1.0", product_id, "",
                                                   "1.0", "0", "0");
        auto build = product_builds::makeBuild(
            dir, attributes, sections, product_id + "/os/" + product_id + ".build.inf3", system_);
        build->setParent(release);
        build->gpgcheck = build->build_file->gpgcheck;
        build->gpg_public_key = build->build_file->gpg_public_key;
        releases_.push_back(release);
        builds_.push_back(build);
        sources.createSources(
            FileFetcher(mirror.empty() ? mirror_ : mirror, dir.file("cache"), DownloadSettings()),
            build);
        return build;
    }

    TempDir dir{"deckwright-products"};
    Repository repository;
    SourceManager sources;

  private:
    Opsys system_;
    std::string mirror_;
    std::vector<boost::shared_ptr<Release>> releases_;
    std::vector<boost::shared_ptr<Build>> builds_;
};
