// The texts of the package manager's source files of one rewrite (one persistent file per
// product and the run's temporary one) and the signing keys of their builds.
#include "installer/configurators/ProductSourceFiles.h"

#include <boost/shared_ptr.hpp>

#include "common/base/Log.h"
#include "installer/catalogue/Build.h"
#include "installer/components/BuildProductId.h"
#include "installer/configurators/PackageNames.h"
#include "installer/repos/SourceVexon.h"

// Neither header ends in a newline, so the separator that add() puts before each source's text has
// to bring the line break.
const char* const ProductSourceFiles::kPersistentHeader =
    "## Persistent repositories for Vexon Products.";
const char* const ProductSourceFiles::kTemporaryHeader =
    "## Temporary repositories used by Vexon Installer during installation or update.";

// Sources are first reduced to their distinct builds, so a build with several sources is looked
// at, and its missing key logged, once. The second set then merges builds that share the same key
// text.
std::set<std::string> productKeys(const std::vector<const SourceVexon*>& sources) {
    std::set<Build*> builds;
    for (const SourceVexon* source : sources) {
        Build* build = source->getBuild();
        // A source may have no build; it adds no key, and neither does a build that has gpgcheck
        // off.
        if (build && build->gpgcheck) builds.insert(build);
    }
    std::set<std::string> keys;
    for (Build* build : builds) {
        if (!build->gpg_public_key.empty())
            keys.insert(build->gpg_public_key);
        else
            Log(Log::DEBUG) << "DEBUG: gpg public key for build " << build->toString()
                            << " is empty but gpgcheck is enabled: assume the key is installed "
                               "in master product";
    }
    return keys;
}

ProductSourceFiles::ProductSourceFiles(std::string folder, std::string suffix,
                                       std::string temporary, std::string separator)
    : folder_(std::move(folder)),
      suffix_(std::move(suffix)),
      temporary_(std::move(temporary)),
      separator_(std::move(separator)) {}

void ProductSourceFiles::add(const SourceVexon& source, const std::string& text) {
    const bool persistent = source.isPersistent();
    // The first line names the source; later lines of a section may hold a login.
    const std::string name = text.substr(0, text.find('\n'));
    std::string path = temporary_;
    if (persistent) {
        // The source holds its build weakly. If the build is gone, the product id stays empty,
        // fails the check below, and the source is left out.
        const boost::shared_ptr<Build> build = source.getBuildPointer().lock();
        const std::string product = build ? buildProductId(build) : std::string();
        // The id becomes a file name, so one such as "a/b" must be refused before it can lead out
        // of the folder. Returning here also leaves no empty entry in files_.
        if (!isRepositoryIdText(product)) {
            Log(Log::WARNING) << "Warning: the persistent source '" << name
                              << "' belongs to no product; it is left out";
            return;
        }
        path = folder_ + product + suffix_;
    }
    File& file = files_[path];
    // A file's text is empty only on its first use, since the header goes in at once; later
    // sources are appended under the same header.
    if (file.text.empty()) {
        file.text = persistent ? kPersistentHeader : kTemporaryHeader;
        file.persistent = persistent;
    }
    Log(Log::WARNING) << "add source '" << name << "' to "
                      << (persistent ? "persistent" : "temporary") << " source list '" << path
                      << "'";
    file.text += separator_ + text;
    // One source with a login marks the whole file as secret, and later sources without one do not
    // clear the mark.
    file.secret = file.secret || source.carriesCredentials();
    file.sources.push_back(&source);
}
