/*
 * Derives a later state of the sample mirror by replacing version strings, in the files on disk
 * and in the package specs in memory. makeNextReleases copies the 18.0 folder, edits the build
 * files of both folders, then extends the product file; addNextReleasePackages changes the specs
 * to match. The two share no data, so their version strings must agree.
 */
#include "tests/support/sandbox/SampleNextReleases.h"

#include <boost/algorithm/string/replace.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/TextFiles.h"

namespace sandbox {

namespace {

const char kRelease[] = "vexon/18.0/";
const char kNextRelease[] = "vexon/18.1/";

/// The release element of vexon-18.0 made that of vexon-18.1.
std::string nextReleaseText(std::string text) {
    boost::replace_all(text, "18.0.1", "18.1.0");
    boost::replace_all(text, "vexon-18.0", "vexon-18.1");
    boost::replace_all(text, "Vexon 18.0", "Vexon 18.1");
    boost::replace_all(text, "\"18.0/", "\"18.1/");
    boost::replace_all(text, "codename=\"Heron\"", "codename=\"Ibis\"");
    // The plain "18.0" written here is safe from the patterns above in any order: each needs more
    // text around it, such as the slash in "18.0/.
    boost::replace_all(text, "upgrade_allowed_from=\"17.0\"", "upgrade_allowed_from=\"18.0\"");
    return text;
}

void addNextReleaseToProduct(const std::string& site) {
    const std::string path = site + "/vexon/product.inf3";
    std::string text = readExistingFile(path);
    const std::size_t begin = text.find("  <release ");
    const std::size_t end = text.find("</release>", begin);
    if (begin == std::string::npos || end == std::string::npos)
        throw std::runtime_error("no release in " + path);
    // Counts the newline after the closing tag, so the copy starts on a line of its own directly
    // below the original.
    const std::size_t after = end + std::string("</release>\n").size();
    text.insert(after, nextReleaseText(text.substr(begin, after - begin)));
    rewriteFile(path, text);
}

/// Each file of the folder whose name ends with suffix, rewritten.
template <typename Rewrite>
void rewriteFiles(const std::string& folder, const std::string& suffix, Rewrite rewrite) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string path = entry.path().string();
        // Tested first: for a shorter name the subtraction would wrap round and compare would
        // throw.
        if (path.size() < suffix.size() ||
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        rewriteFile(path, rewrite(readExistingFile(path)));
    }
}

std::string rebuiltText(std::string text) {
    boost::replace_all(text, "version=\"18.0.1\" release=\"1\"",
                       "version=\"18.0.1\" release=\"2\"");
    boost::replace_all(text, "18.0.1-1", "18.0.1-2");
    return text;
}

}  // namespace

void makeNextReleases(const std::string& site) {
    const std::string current = site + "/" + kRelease;
    const std::string next = site + "/" + kNextRelease;
    // Must come before the current build files are rewritten: a later copy would carry release 2
    // along and name 18.1.0-2, while the specs say 18.1.0-1.
    std::filesystem::copy(current, next, std::filesystem::copy_options::recursive);
    rewriteFiles(next, ".build.inf3", nextReleaseText);
    rewriteFiles(current, ".build.inf3", rebuiltText);
    addNextReleaseToProduct(site);
}

void addNextReleasePackages(std::map<std::string, std::vector<PackageSpec>>& folders) {
    std::map<std::string, std::vector<PackageSpec>> next;
    for (auto& folder : folders) {
        // The prefix without its terminating null is 11 characters long: "vexon/18.0/debian-12"
        // becomes "vexon/18.1/debian-12".
        if (folder.first.compare(0, sizeof kRelease - 1, kRelease) != 0) continue;
        std::vector<PackageSpec>& copies =
            next[kNextRelease + folder.first.substr(sizeof kRelease - 1)];
        for (PackageSpec& spec : folder.second) {
            PackageSpec copy = spec;
            copy.version = "18.1.0-1";
            // Relies on samplePackage putting the version file first. The scripts need no change,
            // as postinst reads the version from that installed file.
            copy.files[0].content = copy.version + "\n";
            copies.push_back(copy);
            spec.version = "18.0.1-2";
            spec.files[0].content = spec.version + "\n";
        }
    }
    folders.insert(next.begin(), next.end());
}

}  // namespace sandbox
