// The login entries of the product's apt sources in apt's auth.conf.d format: the one place
// where their credentials are written, readable by root only.
#include "installer/repos/AptAuthFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/base/AtomicFile.h"
#include "common/base/error.h"
#include "installer/repos/SourceVexonApt.h"

const char* const AptAuthFile::kFolder = "/etc/apt/auth.conf.d/";

void AptAuthFile::add(const SourceVexonApt& source) {
    const std::string entry = source.getAuthEntry();
    if (entry.empty()) return;
    if (std::find(entries_.begin(), entries_.end(), entry) == entries_.end())
        entries_.push_back(entry);
}

void AptAuthFile::write() const {
    if (entries_.empty()) {
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
            error e = error::system();
            e << "Can't remove " << path_;
            throw e;
        }
        return;
    }
    std::string content;
    for (const std::string& entry : entries_) content += entry + "\n";
    AtomicFile::replace(path_, content, 0600, AtomicFile::Existing::replace);
}
