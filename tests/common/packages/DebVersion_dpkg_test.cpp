// DebVersion against the real `dpkg --compare-versions` on this machine.
//
// Both ways of comparing are checked: two DebVersions, and the static
// comparison of two texts.
//
// Calling dpkg once per pair of a few hundred versions would take minutes,
// so the test sorts the corpus with DebVersion, checks that DebVersion is a
// consistent order on every pair of it, and asks dpkg about every
// neighbouring pair. dpkg's own ordering is a total preorder, so when it
// agrees with every neighbouring step (strictly older, or equal) it agrees
// on every pair. A random sample of pairs is also asked of dpkg directly.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/packages/DebVersion.h"
#include "tests/support/TempDir.h"

namespace {

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Prints dpkg's answer ("<", "=" or ">") for each pair of lines, or "E" when
// dpkg refuses one. The third line of each pair is the relation the test
// expects ("lt", "eq" or "gt"): asked first, it settles the pair with one run
// of dpkg when dpkg agrees; otherwise dpkg is asked until its answer is known.
const char* const kCompareScript =
    "while IFS= read -r a && IFS= read -r b && IFS= read -r expected; do\n"
    "  if dpkg --compare-versions \"$a\" \"$expected\" \"$b\" 2>/dev/null; then\n"
    "    case $expected in lt) echo '<' ;; eq) echo '=' ;; *) echo '>' ;; esac\n"
    "  elif [ $? -ne 1 ]; then echo E\n"
    "  elif dpkg --compare-versions \"$a\" lt \"$b\" 2>/dev/null; then echo '<'\n"
    "  elif dpkg --compare-versions \"$a\" eq \"$b\" 2>/dev/null; then echo '='\n"
    "  else echo '>'; fi\n"
    "done\n";

/// Two versions and the relation the test expects between them.
struct Question {
    std::string first;
    std::string second;
    int expected;
};

std::string relation(int order) { return order < 0 ? "lt" : order > 0 ? "gt" : "eq"; }

/// dpkg's answer for each pair, run in four parallel batches.
std::vector<std::string> askDpkg(const TempDir& dir, const std::vector<Question>& pairs) {
    writeLines(dir.file("compare.sh"), {kCompareScript});
    const std::size_t batches = 4;
    std::string command;
    for (std::size_t batch = 0; batch < batches; ++batch) {
        std::vector<std::string> lines;
        for (std::size_t i = batch; i < pairs.size(); i += batches) {
            lines.push_back(pairs[i].first);
            lines.push_back(pairs[i].second);
            lines.push_back(relation(pairs[i].expected));
        }
        const std::string in = dir.file("in" + std::to_string(batch));
        writeLines(in, lines);
        command += "/bin/sh '" + dir.file("compare.sh") + "' < '" + in + "' > '" + in + ".out' & ";
    }
    command = "LC_ALL=C; export LC_ALL; " + command + "wait";
    EXPECT_EQ(0, std::system(command.c_str()));
    std::vector<std::vector<std::string>> outputs;
    for (std::size_t batch = 0; batch < batches; ++batch) {
        outputs.push_back(readLines(dir.file("in" + std::to_string(batch) + ".out")));
    }
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::vector<std::string>& output = outputs[i % batches];
        answers.push_back(i / batches < output.size() ? output[i / batches] : "missing");
    }
    return answers;
}

std::vector<std::string> corpus() {
    std::set<std::string> texts = {
        "1.0~rc1",       "1.0~~",    "1.0~",    "1.0~~a",  "1.0",
        "1.0+b1",        "1.0+",     "1.0++",   "1.0a",    "1.0A",
        "1.0.1",         "1.01",     "1.1",     "1.a",     "1a",
        "1..0",          "1.0.",     "1.0.a",   "1:1.0",   "2:0.1",
        "0:1.0",         "10:1",     "01:1.0",  "1.0-1",   "1.0-1~bpo1",
        "1.0-1+deb12u1", "1.0-0",    "1.0-00",  "1.0-a",   "1.0-1.2-3",
        "1.0-1-1",       "1.0\xe9",  "1.0\x80", "1.0\xff", "1.0z",
        "1.0~\xe9",      "1.0+\xe9", "a1.0",    "1.0_1",   "1.0^1",
        " 1.0",          "1.0 ",     "1.0:2",   "1:1.0:2", "9999999999999999999",
        "1.0 2",         "a:1.0",    "1.0-",    ":1.0",    "1:",
        "-1:1.0",        "1.0-1 ",
    };
    std::ifstream status("/var/lib/dpkg/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, 9, "Version: ") == 0) texts.insert(line.substr(9));
    }
    return std::vector<std::string>(texts.begin(), texts.end());
}

int sign(int value) { return (value > 0) - (value < 0); }

std::string symbol(int order) { return order < 0 ? "<" : order > 0 ? ">" : "="; }

TEST(DebVersionDpkgTest, AgreesWithDpkgOnEveryPairItAccepts) {
    TempDir dir("deckwright-dpkgcmp");
    // Which texts dpkg accepts at all.
    std::vector<Question> selfPairs;
    const std::vector<std::string> all = corpus();
    for (const std::string& text : all) selfPairs.push_back({text, text, 0});
    const std::vector<std::string> selfAnswers = askDpkg(dir, selfPairs);
    std::vector<std::shared_ptr<DebVersion>> accepted;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (selfAnswers[i] == "=")
            accepted.push_back(std::make_shared<DebVersion>(all[i]));
        else
            EXPECT_EQ("E", selfAnswers[i]) << "'" << all[i] << "' against itself";
    }
    ASSERT_GT(accepted.size(), 100u);

    std::sort(accepted.begin(), accepted.end(),
              [](const std::shared_ptr<DebVersion>& a, const std::shared_ptr<DebVersion>& b) {
                  return *a < *b;
              });
    // DebVersion is consistent on every pair: one order, equal exactly
    // within runs of equal neighbours; the texts compare the same way.
    std::vector<std::size_t> rank(accepted.size());
    for (std::size_t i = 1; i < accepted.size(); ++i) {
        rank[i] = rank[i - 1] + (*accepted[i - 1] < *accepted[i] ? 1 : 0);
    }
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        for (std::size_t j = 0; j < accepted.size(); ++j) {
            const int expected = rank[i] < rank[j] ? -1 : rank[i] > rank[j] ? 1 : 0;
            if (sign(accepted[i]->compare(*accepted[j])) != expected) {
                ADD_FAILURE() << "'" << accepted[i]->getText() << "' against '"
                              << accepted[j]->getText() << "'";
            }
            if (sign(DebVersion::compareTexts(accepted[i]->getText(), accepted[j]->getText())) !=
                expected) {
                ADD_FAILURE() << "texts '" << accepted[i]->getText() << "' against '"
                              << accepted[j]->getText() << "'";
            }
        }
    }

    // dpkg agrees with every neighbouring step.
    std::vector<Question> steps;
    for (std::size_t i = 1; i < accepted.size(); ++i) {
        steps.push_back({accepted[i - 1]->getText(), accepted[i]->getText(),
                         rank[i - 1] < rank[i] ? -1 : 0});
    }
    const std::vector<std::string> stepAnswers = askDpkg(dir, steps);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(symbol(steps[i].expected), stepAnswers[i])
            << "'" << steps[i].first << "' against '" << steps[i].second << "'";
    }

    // And a sample of pairs asked directly: it checks the preorder argument
    // above, which already covers every pair, so a thousand are plenty (each
    // pair costs a run of dpkg).
    std::mt19937 random(6);
    std::vector<Question> sample;
    for (int n = 0; n < 1000; ++n) {
        const DebVersion& a = *accepted[random() % accepted.size()];
        const DebVersion& b = *accepted[random() % accepted.size()];
        sample.push_back({a.getText(), b.getText(), sign(a.compare(b))});
    }
    const std::vector<std::string> sampleAnswers = askDpkg(dir, sample);
    for (std::size_t i = 0; i < sample.size(); ++i) {
        EXPECT_EQ(symbol(sample[i].expected), sampleAnswers[i])
            << "'" << sample[i].first << "' against '" << sample[i].second << "'";
    }
}

}  // namespace
