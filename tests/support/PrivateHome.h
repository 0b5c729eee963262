#pragma once

#include <sys/mount.h>

#include <cstdio>
#include <string>

#include "common/system/fileops.h"
#include "tests/support/Rerun.h"

/// In the fresh process of a rerun under `unshare --mount`: an empty tmpfs
/// over the effective user's home directory (as get_home_dir() names it), so
/// that a test may write the rc file, options.ini and ~/.deckwright there
/// while the machine's own stay untouched. False, with the reason on
/// standard error, when that cannot be set up.
inline bool mountPrivateHome() {
    const std::string home = get_home_dir();
    if (!inRerun() || home.empty() || home == "/") {
        std::fprintf(stderr, "no private home: not in a rerun, or home is '%s'\n", home.c_str());
        return false;
    }
    // The rerun's namespace is private already; this keeps it so whatever unshare did.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", home.c_str(), "tmpfs", 0, "mode=0700") != 0) {
        std::perror("private home");
        return false;
    }
    return true;
}

/// Runs the rest of the current test in a fresh process with a private,
/// empty home directory (see above).
#define IN_PRIVATE_HOME()                                           \
    do {                                                            \
        if (!inRerun()) return expectRerunPasses({"--mount"});      \
        ASSERT_TRUE(mountPrivateHome()) << "the tests run as root"; \
    } while (0)
