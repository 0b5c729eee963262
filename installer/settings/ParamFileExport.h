#pragma once

#include <string>
#include <vector>

#include "installer/settings/ParamManager.h"

/// Collects the lines of the products' parameters files: for every setting
/// with an accepted value (secure ones included), id="escaped value" in the
/// file of each owning component's product, in walk order.
class ParamManager::ParamFileExport : public ParamManager::Visitor {
  public:
    /// One parameters file: the product it was opened for, its path (from
    /// the build file) and its text.
    struct file_t {
        std::string productId;
        std::string path;
        std::string text;
    };

    void visit(const ParamPtr& param) override;

    /// The files in order of opening (products without a path have none).
    const std::vector<file_t>& files() const { return files_; }

    /// Makes ready or refuses a path that a downloaded build file may name:
    /// empty is fine (nothing is written), anything else must be absolute,
    /// without a ".." component or control characters, no folder along it
    /// may be a symbolic link (each is opened from the one before without
    /// following one; a missing folder is made, mode 0755, as a first
    /// installation finds none of the product's), and what is there now, if
    /// anything, must look like the file of an earlier run: a regular file
    /// owned by root, of mode 0600, with one link (never a directory, a link
    /// or anyone's own file). Throws error::repository(REPEAT_USELESS,
    /// STATE_STABLE, SUPPORT_MAYBE) "err_filewrite1" naming the path and the
    /// reason, also when a missing folder cannot be made.
    static void preparePath(const std::string& path);

  private:
    file_t& fileOf(const std::string& product, const std::string& path);

    std::vector<file_t> files_;
};
