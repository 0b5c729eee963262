#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "installer/repos/SourceManager.h"

class SourceVexon;

/// The product sources of the source manager that are of type T, in order.
template <class T>
std::vector<const T*> productSourcesOf(const SourceManager& sources) {
    std::vector<const T*> found;
    for (const auto& source : sources.getSources())
        if (const T* product = dynamic_cast<const T*>(source.get())) found.push_back(product);
    return found;
}

/// The signing keys of the builds of these sources that want their packages
/// checked, each build once; a build without a key is logged (its product's
/// key is taken to be there already).
std::set<std::string> productKeys(const std::vector<const SourceVexon*>& sources);

/// The texts of the package manager's source files of one rewrite: one
/// persistent file per product (folder + product id + suffix) and the
/// temporary file of the run, each its header and then, in source order,
/// the separator and a source's text.
class ProductSourceFiles {
  public:
    struct File {
        std::string text;
        bool persistent = false;
        bool secret = false;  ///< some source in it carries a login
        std::vector<const SourceVexon*> sources;  ///< in the order of their texts
    };

    ProductSourceFiles(std::string folder, std::string suffix, std::string temporary,
                       std::string separator);

    /// Adds the text of source to its file. A persistent source whose
    /// product id cannot name a file is logged and left out.
    void add(const SourceVexon& source, const std::string& text);

    const std::map<std::string, File>& files() const { return files_; }

    static const char* const kPersistentHeader;
    static const char* const kTemporaryHeader;

  private:
    std::string folder_;
    std::string suffix_;
    std::string temporary_;
    std::string separator_;
    std::map<std::string, File> files_;
};
