// The program's own argument words that hold a secret, overwritten in place so that
// /proc/<pid>/cmdline shows them masked.
#include "installer/driver/OwnArguments.h"

#include <cstring>
#include <string>
#include <vector>

#include "installer/options/ArgumentWords.h"

namespace driver {

void mask_own_arguments(int argc, char** argv, const ArgumentWords& words) {
    const std::vector<std::string> masked = words.masked();
    for (int i = 0; i < argc && static_cast<std::size_t>(i) < masked.size(); ++i) {
        char* word = argv[i];
        const std::size_t length = std::strlen(word);
        const std::string& shown = masked[static_cast<std::size_t>(i)];
        if (shown == word) continue;
        const std::size_t kept = shown.size() < length ? shown.size() : length;
        std::memcpy(word, shown.data(), kept);
        std::memset(word + kept, 0, length - kept);
    }
}

}  // namespace driver
