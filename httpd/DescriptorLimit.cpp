// The limit of open files: raised towards the hard limit at start, and the descriptor
// number from which the server makes room instead of keeping a new client.
#include "httpd/DescriptorLimit.h"

#include <sys/resource.h>

#include <algorithm>

namespace {

/// Descriptors kept free of clients: the log files, PAM's files and
/// sockets, the event descriptors of waiting pages, the installer's link and
/// the pipes of the programs the server runs.
const rlim_t kReserve = 128;

}  // namespace

void raiseDescriptorLimit() {
    struct rlimit files;
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    const rlim_t wanted = std::min<rlim_t>(files.rlim_max, kWantedDescriptors);
    if (files.rlim_cur >= wanted) return;
    files.rlim_cur = wanted;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

int clientDescriptorCeiling() {
    struct rlimit files;
    rlim_t limit = kWantedDescriptors;
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        limit = std::min<rlim_t>(files.rlim_cur, limit);
    // A tiny limit keeps a quarter of itself free.
    const rlim_t reserve = std::min(kReserve, limit / 4);
    return static_cast<int>(limit - reserve);
}
