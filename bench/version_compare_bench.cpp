// Comparing 1,000,000 pairs of this machine's installed versions with Version
// and DebVersion, beside libapt-pkg's comparison of the same texts and the
// throughput of `dpkg --compare-versions` (dpkg runs once per pair, so it is
// timed on the first pairs only). DebVersion and libapt-pkg must give the
// same order for every pair. Prints the ratios.
#include <apt-pkg/debversion.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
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
#include "common/system/PopenRead.h"

namespace {

const std::size_t kPairs = 1000000;
const std::size_t kDpkgPairs = 2000;
const int kRounds = 5;  // the best round counts: the machine is shared

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

int sign(int value) { return (value > 0) - (value < 0); }

/// The distinct versions of the installed packages.
std::vector<std::string> corpus() {
    std::set<std::string> texts;
    for (const std::string& line : popen_read_lines("dpkg-query", "-W -f='${Version}\\n'")) {
        if (!line.empty()) texts.insert(line);
    }
    return std::vector<std::string>(texts.begin(), texts.end());
}

/// Seconds of the best of kRounds runs of `order` over every pair; the signs
/// of the results of the last run go to `signs`.
template <class Order>
double timePairs(const Pairs& pairs, Order order, std::vector<signed char>* signs) {
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            (*signs)[i] = static_cast<signed char>(sign(order(pairs[i].first, pairs[i].second)));
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

long checksum(const std::vector<signed char>& signs) {
    long sum = 0;
    for (const signed char s : signs) sum += s;
    return sum;
}

/// Seconds dpkg takes for the first pairs, one `dpkg --compare-versions` each.
double timeDpkg(const std::vector<std::string>& texts, const Pairs& pairs) {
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

/// The pairs where DebVersion and libapt-pkg disagree, printed; their count.
std::size_t reportDisagreements(const std::vector<std::string>& texts, const Pairs& pairs,
                                const std::vector<signed char>& ours,
                                const std::vector<signed char>& apt) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (ours[i] == apt[i]) continue;
        if (++count <= 10) {
            std::printf("disagreement: '%s' against '%s': DebVersion %d, libapt-pkg %d\n",
                        texts[pairs[i].first].c_str(), texts[pairs[i].second].c_str(), ours[i],
                        apt[i]);
        }
    }
    return count;
}

}  // namespace

int main() {
    const std::vector<std::string> texts = corpus();
    if (texts.size() < 2) {
        std::printf("too few installed versions to compare\n");
        return 1;
    }
    std::vector<std::unique_ptr<Version>> rpm;
    std::vector<std::unique_ptr<DebVersion>> deb;
    for (const std::string& text : texts) {
        rpm.emplace_back(new Version(text));
        deb.emplace_back(new DebVersion(text));
    }
    std::mt19937 random(7);
    Pairs pairs(kPairs);
    for (auto& pair : pairs) pair = {random() % texts.size(), random() % texts.size()};

    std::vector<signed char> rpmSigns(kPairs), debSigns(kPairs), aptSigns(kPairs);
    const double rpmSeconds = timePairs(
        pairs, [&](std::size_t a, std::size_t b) { return rpm[a]->compare(*rpm[b]); }, &rpmSigns);
    const double debSeconds = timePairs(
        pairs, [&](std::size_t a, std::size_t b) { return deb[a]->compare(*deb[b]); }, &debSigns);
    const double aptSeconds = timePairs(
        pairs, [&](std::size_t a, std::size_t b) { return debVS.CmpVersion(texts[a], texts[b]); },
        &aptSigns);
    const std::size_t disagreements = reportDisagreements(texts, pairs, debSigns, aptSigns);
    const double dpkgSeconds = timeDpkg(texts, pairs);

    std::printf("%zu pairs over %zu installed versions, best of %d rounds\n", kPairs, texts.size(),
                kRounds);
    std::printf("Version:    %.3f s, %.0f pairs/s (checksum %ld)\n", rpmSeconds,
                kPairs / rpmSeconds, checksum(rpmSigns));
    std::printf("DebVersion: %.3f s, %.0f pairs/s (checksum %ld)\n", debSeconds,
                kPairs / debSeconds, checksum(debSigns));
    std::printf("libapt-pkg: %.3f s, %.0f pairs/s (checksum %ld), %zu pairs ordered otherwise\n",
                aptSeconds, kPairs / aptSeconds, checksum(aptSigns), disagreements);
    std::printf("ratio DebVersion time / libapt-pkg time: %.2f\n", debSeconds / aptSeconds);
    if (dpkgSeconds <= 0) {
        std::printf("dpkg --compare-versions could not be timed\n");
        return 1;
    }
    const double dpkgRate = kDpkgPairs / dpkgSeconds;
    std::printf("dpkg --compare-versions: %.3f s for the first %zu pairs, %.0f pairs/s\n",
                dpkgSeconds, kDpkgPairs, dpkgRate);
    std::printf("ratio Version / dpkg:    %.0f\n", kPairs / rpmSeconds / dpkgRate);
    std::printf("ratio DebVersion / dpkg: %.0f\n", kPairs / debSeconds / dpkgRate);
    return disagreements == 0 ? 0 : 1;
}
