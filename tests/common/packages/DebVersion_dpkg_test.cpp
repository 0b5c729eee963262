// DebVersion against the real dpkg on this machine.
//
// Both ways of comparing are checked: two DebVersions, and the static
// comparison of two texts.
//
// `dpkg --compare-versions` compares one pair a run, and a few thousand runs
// take minutes on a busy machine. dpkg's own dependency check compares as
// it does, with the same parser, so one run of dpkg answers every pair: in
// a package database of the test's own, one package per pair is installed
// at the first version and one unpacked package depends on it three ways,
// "<<", "=" and ">>" the second; `dpkg --simulate --configure -a` names the
// relations that fail, and the one left is dpkg's answer. A text dpkg
// refuses stops its parse, naming the package: that pair is refused, and
// dpkg asked again without it. (A text that a relation cannot carry, such
// as one holding ")", is refused the same way; the corpus has none.)
//
// The test sorts the corpus with DebVersion, checks that DebVersion is a
// consistent order on every pair of it, and asks dpkg about every
// neighbouring pair. dpkg's own ordering is a total preorder, so when it
// agrees with every neighbouring step (strictly older, or equal) it agrees
// on every pair. A random sample of pairs is also asked of dpkg directly.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/packages/DebVersion.h"
#include "tests/support/TempDir.h"

namespace {

/// Two versions and the relation the test expects between them.
struct Question {
    std::string first;
    std::string second;
    int expected;
};

/// The package database of the pairs not refused: "v<i>" installed at the
/// first version, "t<i>" unpacked and depending on it "<<", "=" and ">>"
/// the second.
std::string database(const std::vector<Question>& pairs, const std::set<std::size_t>& refused) {
    std::string status;
    const std::string common = "Architecture: all\nMaintainer: Tests <tests@example.invalid>\n"
                               "Description: a pair of versions\n\n";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (refused.count(i)) continue;
        const std::string n = std::to_string(i);
        const std::string& b = pairs[i].second;
        status += "Package: v" + n + "\nStatus: install ok installed\nVersion: " + pairs[i].first +
                  "\n" + common;
        status += "Package: t" + n + "\nStatus: install ok unpacked\nVersion: 1\nDepends: v" + n +
                  " (<< " + b + "), v" + n + " (= " + b + "), v" + n + " (>> " + b + ")\n" + common;
    }
    return status;
}

/// One run of dpkg over the database of the pairs not refused: what it says.
std::string runDpkg(const TempDir& dir, const std::vector<Question>& pairs,
                    const std::set<std::size_t>& refused) {
    const std::string admin = dir.file("admin");
    const std::string make = "rm -rf '" + admin + "' && mkdir -p '" + admin + "/updates' '" +
                             admin + "/info' && touch '" + admin + "/available'";
    EXPECT_EQ(0, std::system(make.c_str()));
    std::ofstream(admin + "/status", std::ios::binary) << database(pairs, refused);
    const std::string said = dir.file("said");
    const std::string command = "LC_ALL=C dpkg --admindir='" + admin +
                                "' --simulate --abort-after=1000000 --configure -a >'" + said +
                                "' 2>&1";
    // dpkg ends 1 on the relations that fail, 2 on a text it refuses.
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) >= 1 && WEXITSTATUS(status) <= 2)
        << command << ": " << status;
    std::ifstream in(said, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The number that text holds at from, and from moved past it; false when
/// none is there.
bool numberAt(const std::string& text, std::size_t& from, std::size_t* number) {
    const std::size_t begin = from;
    while (from < text.size() && text[from] >= '0' && text[from] <= '9') ++from;
    if (from == begin) return false;
    *number = std::stoul(text.substr(begin, from - begin));
    return true;
}

/// The pair whose package dpkg's parse refused ("... near line N package
/// 'v<i>':" or 't<i>'), if it refused one.
bool refusedPair(const std::string& said, std::size_t* pair) {
    const std::size_t error = said.find("dpkg: error: parsing file '");
    if (error == std::string::npos) return false;
    std::size_t at = said.find(" package '", error);
    if (at == std::string::npos || at + 11 >= said.size()) return false;
    at += 11;  // past " package '" and the 'v' or 't'
    return numberAt(said, at, pair);
}

/// The relations that failed, by pair: lines " t<i> depends on v<i> (<rel> ...".
std::map<std::size_t, std::set<std::string>> failedRelations(const std::string& said) {
    std::map<std::size_t, std::set<std::string>> failed;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = 2;
        std::size_t pair = 0;
        std::size_t dependency = 0;
        if (line.compare(0, 2, " t") != 0 || !numberAt(line, at, &pair)) continue;
        if (line.compare(at, 13, " depends on v") != 0) continue;
        at += 13;
        if (!numberAt(line, at, &dependency) || line.compare(at, 2, " (") != 0) continue;
        const std::size_t relation = at + 2;
        failed[pair].insert(line.substr(relation, line.find(' ', relation) - relation));
    }
    return failed;
}

/// dpkg's answer for each pair: "<", "=" or ">", "E" when dpkg refuses one
/// of its texts, or what dpkg said when it gave no single answer.
std::vector<std::string> askDpkg(const TempDir& dir, const std::vector<Question>& pairs) {
    std::set<std::size_t> refused;
    std::string said;
    for (std::size_t pair = 0;;) {
        said = runDpkg(dir, pairs, refused);
        if (!refusedPair(said, &pair)) break;
        if (!refused.insert(pair).second) {
            ADD_FAILURE() << "dpkg refuses pair " << pair << " again:\n" << said;
            break;
        }
    }
    const std::map<std::size_t, std::set<std::string>> failed = failedRelations(said);
    const std::map<std::set<std::string>, std::string> answer = {
        {{"=", ">>"}, "<"}, {{"<<", ">>"}, "="}, {{"<<", "="}, ">"}};
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto relations = failed.find(i);
        const auto known =
            relations == failed.end() ? answer.end() : answer.find(relations->second);
        if (refused.count(i))
            answers.push_back("E");
        else if (known != answer.end())
            answers.push_back(known->second);
        else
            answers.push_back("no single answer from dpkg:\n" + said.substr(0, 4000));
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
    // above, which already covers every pair, so a thousand are plenty.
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
