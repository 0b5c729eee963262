// Comparing 1,000,000 pairs of this machine's installed versions by the
// Debian rules, starting from the texts on both sides, as libapt-pkg's
// comparison does on every call:
//  - DebVersion::compareTexts against debVS.CmpVersion;
//  - two DebVersions made from the texts and compared, against the same.
// Both sides run in alternating pairs, in this thread, timed by its CPU time
// (the time it waited for a core on a busy machine left out); both must give
// the same order for every pair.
#include <apt-pkg/debversion.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/packages/DebVersion.h"
#include "common/system/PopenRead.h"

namespace {

const std::size_t kPairs = 1000000;
const int kAlternatingPairs = 11;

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

/// CPU seconds of one run of `order` over every pair; the signs of the
/// results go to `signs`.
template <class Order>
double timePairs(const Pairs& pairs, Order order, std::vector<signed char>* signs) {
    return bench::timedCpu([&] {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            (*signs)[i] = static_cast<signed char>(sign(order(pairs[i].first, pairs[i].second)));
        }
    });
}

/// The pairs where the two sides disagree, printed; their count.
std::size_t reportDisagreements(const char* what, const std::vector<std::string>& texts,
                                const Pairs& pairs, const std::vector<signed char>& ours,
                                const std::vector<signed char>& apt) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (ours[i] == apt[i]) continue;
        if (++count <= 10) {
            std::printf("disagreement: '%s' against '%s': %s %d, libapt-pkg %d\n",
                        texts[pairs[i].first].c_str(), texts[pairs[i].second].c_str(), what,
                        ours[i], apt[i]);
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
    std::mt19937 random(7);
    Pairs pairs(kPairs);
    for (auto& pair : pairs) pair = {random() % texts.size(), random() % texts.size()};
    std::printf("%zu pairs over %zu installed versions\n", kPairs, texts.size());

    std::vector<signed char> textSigns(kPairs), objectSigns(kPairs), aptSigns(kPairs);
    const auto apt = [&] {
        return timePairs(
            pairs,
            [&](std::size_t a, std::size_t b) { return debVS.CmpVersion(texts[a], texts[b]); },
            &aptSigns);
    };
    const bench::Paired fromTexts = bench::alternate(
        kAlternatingPairs,
        [&] {
            return timePairs(
                pairs,
                [&](std::size_t a, std::size_t b) {
                    return DebVersion::compareTexts(texts[a], texts[b]);
                },
                &textSigns);
        },
        apt);
    bench::printPaired("version_texts",
                       "DebVersion::compareTexts against libapt-pkg debVS.CmpVersion, both "
                       "reading the two texts of each pair",
                       fromTexts);
    const bench::Paired fromObjects = bench::alternate(
        kAlternatingPairs,
        [&] {
            return timePairs(
                pairs,
                [&](std::size_t a, std::size_t b) {
                    return DebVersion(texts[a]).compare(DebVersion(texts[b]));
                },
                &objectSigns);
        },
        apt);
    bench::printPaired("version_objects",
                       "two DebVersions made from the texts and compared, against libapt-pkg "
                       "debVS.CmpVersion of the texts",
                       fromObjects);
    const std::size_t disagreements =
        reportDisagreements("compareTexts", texts, pairs, textSigns, aptSigns) +
        reportDisagreements("DebVersion", texts, pairs, objectSigns, aptSigns);
    std::printf("pairs ordered otherwise than libapt-pkg orders them: %zu\n", disagreements);
    return disagreements == 0 ? 0 : 1;
}
