#include "installer/driver/WebModeEntry.h"

#include <openssl/rand.h>

#include "common/base/error.h"
#include "common/system/ExecDetached.h"
#include "common/system/HostInfo.h"
#include "common/system/Sleep.h"

namespace driver {

namespace {

/// Letters "a" to "z" drawn without bias from the system's random source:
/// 28 of them carry more than 128 bits.
std::string makeSecret() {
    const std::size_t kLength = 28;
    std::string secret;
    while (secret.size() < kLength) {
        unsigned char bytes[64];
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            throw error::system(error::REPEAT_MAY_HELP) << "No random bytes for the web secret";
        for (unsigned char byte : bytes) {
            // 234 = 9 * 26: the bytes above it would favour the first letters.
            if (byte < 234 && secret.size() < kLength) secret += static_cast<char>('a' + byte % 26);
        }
    }
    return secret;
}

}  // namespace

void web_ui() {
    throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
        << "The web interface is not available in this build of the installer.";
}

std::string start_web_service(const std::string& command) {
    set_env("WEB_SECRET", makeSecret());
    exec_detached(command, nullptr);
    // The web wizard needs a moment before its port answers.
    sleep_seconds(1);
    return get_env("WEB_SECRET");
}

}  // namespace driver
