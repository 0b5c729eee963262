#include "tests/support/sandbox/SampleMirrorSite.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tests/support/sandbox/AptRepoMaker.h"
#include "tests/support/sandbox/PackageSpec.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/SampleNextReleases.h"
#include "tests/support/sandbox/SamplePackages.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace sandbox {

namespace {

const char kSiteFolder[] = "site";

std::string readWhole(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

SampleMirrorSite::SampleMirrorSite(const std::string& sample_dir, Families families,
                                   Variant variant)
    : key_("Vexon Sample Mirror <mirror@example.invalid>"), dir_("deckwright-site") {
    const std::string site = dir_.file(kSiteFolder);
    std::filesystem::copy(sample_dir, site, std::filesystem::copy_options::recursive);
    if (variant == NEXT_RELEASES) makeNextReleases(site);
    buildPackages(families, variant);
    addKeyToBuildFiles();
    // The operating system's own repository: what apt-cache policy must show
    // for the release the program runs on.
    AptRepoLayout os;
    os.version = "12.9";
    AptRepoMaker system(site + "/debian-os", nullptr, os);
    PackageSpec base;
    base.name = "vx-os-base-files";
    system.addPackage(base);
    system.publish();
    server_.reset(new MirrorServer(site));
}

SampleMirrorSite::~SampleMirrorSite() = default;

void SampleMirrorSite::buildPackages(Families families, Variant variant) const {
    const std::string site = dir_.file(kSiteFolder);
    std::map<std::string, std::vector<PackageSpec>> folders = samplePackagesByFolder(site);
    if (variant == NEXT_RELEASES) addNextReleasePackages(folders);
    for (const auto& folder : folders) {
        const std::string dir = site + "/" + folder.first;
        const bool debian = folder.first.find("debian") != std::string::npos;
        if (debian && (families & DEBIAN)) {
            AptRepoLayout flat;
            flat.flat = true;
            AptRepoMaker apt(dir, &key_, flat);
            for (const PackageSpec& spec : folder.second) apt.addPackage(spec);
            apt.publish();
        } else if (!debian && (families & RPM)) {
            RpmRepoMaker rpm(dir, &key_);
            for (const PackageSpec& spec : folder.second) rpm.addPackage(spec);
            rpm.publish();
        }
    }
}

void SampleMirrorSite::addKeyToBuildFiles() const {
    const std::string key = key_.armoredPublicKey();
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(dir_.file(kSiteFolder))) {
        const std::string path = entry.path().string();
        if (path.size() < 11 || path.compare(path.size() - 11, 11, ".build.inf3") != 0) continue;
        std::string text = readWhole(path);
        // The key goes first into the root element "build".
        const std::size_t root = text.find("<build ");
        const std::size_t end = root == std::string::npos ? root : text.find('>', root);
        if (end == std::string::npos) throw std::runtime_error("no build element in " + path);
        text.insert(end + 1, "\n  <gpg_public_key>\n" + key + "</gpg_public_key>");
        std::ofstream(path, std::ios::trunc) << text;
    }
}

std::string SampleMirrorSite::catalogueUrl() const { return server_->httpUrl("/products.inf3"); }

void SampleMirrorSite::prepareDebianRoot(const ThrowawayRoot& root) const {
    root.writeFile("/etc/apt/sources.list",
                   "deb [trusted=yes] " + server_->httpUrl("/debian-os") + " stable main\n");
}

}  // namespace sandbox
