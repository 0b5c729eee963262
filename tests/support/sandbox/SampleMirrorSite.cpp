/*
 * Builds a signed, servable mirror from the sample folder and keeps an HTTP server on it. The
 * constructor has makeCachedTree() supply the tree, with buildSite() as the step that makes it,
 * and then starts the server on the object's own folder. buildSite() first changes the site's text
 * files for the variant, then builds the repositories, and last writes the public key into the
 * build files. prepareDebianRoot() points a root's apt at the small operating system repository
 * made alongside.
 */
#include "tests/support/sandbox/SampleMirrorSite.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tests/support/sandbox/AptRepoMaker.h"
#include "tests/support/sandbox/DpkgBaseSystem.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/PackageSpec.h"
#include "tests/support/sandbox/SampleManyPackages.h"
#include "tests/support/sandbox/SampleNextReleases.h"
#include "tests/support/sandbox/SamplePackages.h"
#include "tests/support/sandbox/SampleSecondProduct.h"
#include "tests/support/sandbox/ThrowawayRoot.h"
#include "tests/support/sandbox/TreeCache.h"

namespace sandbox {

namespace {

const char kSiteFolder[] = "site";

std::string readWhole(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void addKeyToBuildFiles(const std::string& site, const GpgHome& signer) {
    const std::string key = signer.armoredPublicKey();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(site)) {
        const std::string path = entry.path().string();
        // 11 is the length of ".build.inf3"; the size test comes first because a shorter path
        // would make the unsigned subtraction wrap around.
        if (path.size() < 11 || path.compare(path.size() - 11, 11, ".build.inf3") != 0) continue;
        std::string text = readWhole(path);
        // The key goes first into the root element "build".
        const std::size_t root = text.find("<build ");
        // A missing element is passed on as npos, so the one check below covers both searches. For
        // "<build id=..>" the key goes right behind the ">".
        const std::size_t end = root == std::string::npos ? root : text.find('>', root);
        if (end == std::string::npos) throw std::runtime_error("no build element in " + path);
        text.insert(end + 1, "\n  <gpg_public_key>\n" + key + "</gpg_public_key>");
        // The temporary stream closes at the end of the statement, which flushes the text before
        // the next file is read.
        std::ofstream(path, std::ios::trunc) << text;
    }
}

/// The whole site into the folder site, signed with a key made for it.
void buildSite(const std::string& sample_dir, const std::string& site,
               SampleMirrorSite::Families families, SampleMirrorSite::Variant variant) {
    const GpgHome key("Vexon Sample Mirror <mirror@example.invalid>");
    std::filesystem::copy(sample_dir, site, std::filesystem::copy_options::recursive);
    // Both additions must precede samplePackagesByFolder(), which reads the packages from the
    // site.
    if (variant == SampleMirrorSite::TWO_PRODUCTS) addSecondProduct(site);
    if (variant == SampleMirrorSite::MANY_PACKAGES) addManyPackages(site);
    std::map<std::string, std::vector<PackageSpec>> folders = samplePackagesByFolder(site);
    // TWO_PRODUCTS builds on the next releases, so it takes this step as well; the new packages
    // join the folders before the repositories are built.
    if (variant == SampleMirrorSite::NEXT_RELEASES || variant == SampleMirrorSite::TWO_PRODUCTS) {
        makeNextReleases(site);
        addNextReleasePackages(folders);
    }
    // The cast carries the number over, so Families and SampleFamilies must keep equal values.
    buildSampleRepositories(site, folders, &key, static_cast<SampleFamilies>(families));
    // Follows the steps that may change build files, and uses the same key that signed the
    // repositories.
    addKeyToBuildFiles(site, key);
    // The operating system's own repository: what apt-cache policy must show
    // for the release the program runs on.
    AptRepoLayout os;
    os.version = "12.9";
    // The null signer leaves this repository unsigned, which is why prepareDebianRoot() marks it
    // as trusted.
    AptRepoMaker system(site + "/debian-os", nullptr, os);
    PackageSpec base;
    base.name = "vx-os-base-files";
    system.addPackage(base);
    system.publish();
}

}  // namespace

SampleMirrorSite::SampleMirrorSite(const std::string& sample_dir, Families families,
                                   Variant variant)
    : dir_("deckwright-site") {
    const std::string site = dir_.file(kSiteFolder);
    // Indexed by Variant, so the order must follow the enum. BOTH with NEXT_RELEASES gives
    // "sample-site-3-next"; each combination needs its own name, or it would get another's cached
    // tree.
    static const char* const kVariantNames[] = {"", "-next", "-two", "-many"};
    const std::string name = "sample-site-" + std::to_string(families) + kVariantNames[variant];
    makeCachedTree(
        name, {sample_dir},
        [&](const std::string& folder) { buildSite(sample_dir, folder, families, variant); }, site);
    server_.reset(new MirrorServer(site));
}

// server_ is declared after dir_ and so is destroyed first, before the folder it serves.
SampleMirrorSite::~SampleMirrorSite() = default;

std::string SampleMirrorSite::folder() const { return dir_.file(kSiteFolder); }

std::string SampleMirrorSite::catalogueUrl() const { return server_->httpUrl("/products.inf3"); }

void SampleMirrorSite::prepareDebianRoot(const ThrowawayRoot& root) const {
    // Writing the file replaces the root's earlier list; trusted=yes lets apt accept a repository
    // without a signature.
    root.writeFile("/etc/apt/sources.list",
                   "deb [trusted=yes] " + server_->httpUrl("/debian-os") + " stable main\n");
    trimToBaseSystem(root, {"apt"});
}

}  // namespace sandbox
