// Comparing 1,000,000 version pairs with Version and DebVersion, beside the
// throughput of `dpkg --compare-versions` on the same pairs (dpkg runs once
// per pair, so it is timed on the first pairs only). Prints the ratios.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/packages/DebVersion.h"
#include "common/packages/Version.h"

namespace {

const std::size_t kPairs = 1000000;
const std::size_t kDpkgPairs = 2000;

std::vector<std::string> corpus() {
    std::set<std::string> texts;
    std::ifstream status("/var/lib/dpkg/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, 9, "Version: ") == 0) texts.insert(line.substr(9));
    }
    // Versions shaped like real ones: epochs, tildes, pluses, revisions.
    std::mt19937 random(42);
    const char* suffixes[] = {"", "~rc1", "+dfsg", "+b1", "~bpo12+1", ".el9", "a"};
    while (texts.size() < 2000) {
        std::string text = random() % 8 == 0 ? std::to_string(random() % 3) + ":" : "";
        text += std::to_string(random() % 20) + "." + std::to_string(random() % 30);
        if (random() % 2) text += "." + std::to_string(random() % 100);
        text += suffixes[random() % 7];
        if (random() % 3) text += "-" + std::to_string(random() % 10) + suffixes[random() % 7];
        texts.insert(text);
    }
    return std::vector<std::string>(texts.begin(), texts.end());
}

template <class V>
double comparePairs(const std::vector<std::unique_ptr<V>>& versions,
                    const std::vector<std::pair<std::size_t, std::size_t>>& pairs, long* checksum) {
    const auto start = std::chrono::steady_clock::now();
    long sum = 0;
    for (const auto& pair : pairs) {
        const int order = versions[pair.first]->compare(*versions[pair.second]);
        sum += (order > 0) - (order < 0);
    }
    *checksum = sum;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Seconds dpkg takes for the first pairs, one `dpkg --compare-versions` each.
double timeDpkg(const std::vector<std::string>& texts,
                const std::vector<std::pair<std::size_t, std::size_t>>& pairs) {
    char path[] = "/tmp/deckwright-version-bench-XXXXXX";
    const int fd = mkostemp(path, O_CLOEXEC);
    if (fd < 0) return -1;
    {
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < kDpkgPairs; ++i) {
            out << texts[pairs[i].first] << '\n' << texts[pairs[i].second] << '\n';
        }
    }
    close(fd);
    const std::string command =
        "LC_ALL=C; export LC_ALL; while IFS= read -r a && IFS= read -r b; do "
        "dpkg --compare-versions \"$a\" lt \"$b\" 2>/dev/null; done < '" +
        std::string(path) + "'";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    unlink(path);
    return status == -1 ? -1 : seconds;
}

}  // namespace

int main() {
    const std::vector<std::string> texts = corpus();
    std::vector<std::unique_ptr<Version>> rpm;
    std::vector<std::unique_ptr<DebVersion>> deb;
    for (const std::string& text : texts) {
        rpm.emplace_back(new Version(text));
        deb.emplace_back(new DebVersion(text));
    }
    std::mt19937 random(7);
    std::vector<std::pair<std::size_t, std::size_t>> pairs(kPairs);
    for (auto& pair : pairs) pair = {random() % texts.size(), random() % texts.size()};

    long rpmSum = 0, debSum = 0;
    const double rpmSeconds = comparePairs(rpm, pairs, &rpmSum);
    const double debSeconds = comparePairs(deb, pairs, &debSum);
    const double dpkgSeconds = timeDpkg(texts, pairs);

    const double rpmRate = kPairs / rpmSeconds, debRate = kPairs / debSeconds;
    std::printf("%zu pairs over %zu versions\n", kPairs, texts.size());
    std::printf("Version:    %.3f s, %.0f pairs/s (checksum %ld)\n", rpmSeconds, rpmRate, rpmSum);
    std::printf("DebVersion: %.3f s, %.0f pairs/s (checksum %ld)\n", debSeconds, debRate, debSum);
    if (dpkgSeconds <= 0) {
        std::printf("dpkg --compare-versions could not be timed\n");
        return 1;
    }
    const double dpkgRate = kDpkgPairs / dpkgSeconds;
    std::printf("dpkg --compare-versions: %.3f s for the first %zu pairs, %.0f pairs/s\n",
                dpkgSeconds, kDpkgPairs, dpkgRate);
    std::printf("ratio Version / dpkg:    %.0f\n", rpmRate / dpkgRate);
    std::printf("ratio DebVersion / dpkg: %.0f\n", debRate / dpkgRate);
    return 0;
}
