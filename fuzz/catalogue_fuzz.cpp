// The catalogue file reader over hostile files: the input is split at lines
// "----" into the catalogue (products.inf3), a product file (p.inf3) and an
// add-on file (a.inf3) of one folder, read as the installation source. The
// reader may refuse them only with its `error`.
#include <stdlib.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <fstream>
#include <string>

#include "common/base/error.h"
#include "fuzz/FuzzInput.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/downloads/SelfUpgrade.h"

namespace {

/// The source folder of every run: made once, removed when the process ends.
class SourceFolder {
  public:
    SourceFolder() {
        char pattern[] = "/tmp/deckwright-fuzz-catalogue-XXXXXX";
        if (!mkdtemp(pattern)) __builtin_trap();
        path_ = std::string(pattern) + "/";
    }
    ~SourceFolder() {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(path_, ignored);
    }
    SourceFolder(const SourceFolder&) = delete;
    SourceFolder& operator=(const SourceFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

const std::string& sourceFolder() {
    static const SourceFolder folder;
    return folder.path();
}

void writePart(const std::string& name, const std::string& text) {
    std::ofstream out(sourceFolder() + name, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzText(data, size);
    const char* names[] = {"products.inf3", "p.inf3", "a.inf3"};
    std::string::size_type start = 0;
    for (const char* name : names) {
        const std::string::size_type end = text.find("\n----\n", start);
        writePart(name,
                  start == std::string::npos ? std::string() : text.substr(start, end - start));
        start = end == std::string::npos ? end : end + 6;
    }
    try {
        FileFetcher fetcher(sourceFolder(), sourceFolder() + "target", DownloadSettings());
        BuildManager catalogue;
        CatalogueReader(fetcher, CatalogueSettings(), catalogue).read("");
        catalogue.getReleases(true);
    } catch (const error&) {
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    }
    SelfUpgrade::clearRequired();
    return 0;
}
