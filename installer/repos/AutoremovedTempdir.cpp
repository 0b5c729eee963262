// A private temporary folder (mode 0700) below a root folder, removed with its contents when
// its guard goes.
#include "installer/repos/AutoremovedTempdir.h"

#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/base/error.h"

AutoremovedTempdir::AutoremovedTempdir(const std::string& root, const std::string& pattern)
    : root_(root) {
    const std::string full = root + pattern;
    std::vector<char> name(full.begin(), full.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error e = error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << "Can not create temporary gpg home: " << std::strerror(errno);
        throw e;
    }
    path_ = std::string(name.data()).substr(root.size());
}

AutoremovedTempdir::~AutoremovedTempdir() {
    boost::system::error_code ignored;
    boost::filesystem::remove_all(root_ + path_, ignored);
}
