// What the command line does with names and sources it is given, end to
// end: deckwright run as a process in one throwaway Debian root against a
// mirror with two products (vexon with an installed release and a newer
// one, mailer) on 127.0.0.1. Each row is a command line and what it must
// answer: its exit status, the words its output must hold and must not
// hold, and the packages dpkg must then show or lack. The rows run in order
// on the same root, so each starts from what the rows before it left.
#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>
#include <string>
#include <vector>

#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/support/FreePort.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/SampleMirrorSite.h"

namespace command_requests_test {

/// Exit status: success, or the refusal of the text output.
enum Exit { kSuccess = 0, kRefused = 1 };

struct Row {
    std::string arguments;  ///< "<source>" is the mirror's catalogue, "<closed>" a dead port
    Exit exit;
    std::vector<std::string> shows;      ///< words the output holds
    std::vector<std::string> hides = {}; ///< words it must not hold
    std::vector<std::string> dpkgHas = {};    ///< packages installed afterwards
    std::vector<std::string> dpkgLacks = {};  ///< packages not installed afterwards
};

/// Every row: no internal error, whatever the answer.
const char kInternal[] = "internal error";
/// No row may hang: the longest (an installation under the sanitizers on a
/// busy machine) takes far less.
const char kDeadline[] = "timeout 600 ";

bool contains(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

class CommandRequests : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ProgramInRoot::privateIpc();
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR, sandbox::SampleMirrorSite::DEBIAN,
                                             sandbox::SampleMirrorSite::TWO_PRODUCTS);
    }
    static void TearDownTestSuite() { delete site; }

    CommandRequests() { site->prepareDebianRoot(root); }

    std::string installed() const {
        return root.runChecked(
            "dpkg-query -W -f='${db:Status-Abbrev} ${Package}\\n' 'vx-*' 'ml-*' 2>/dev/null "
            "| grep '^ii' | cut -c5- || true");
    }

    void check(const Row& row) {
        std::string arguments = row.arguments;
        boost::replace_all(arguments, "<source>", site->catalogueUrl());
        boost::replace_all(arguments, "<closed>",
                           "http://127.0.0.1:" + std::to_string(freePort()) + "/products.inf3");
        const ProgramOutcome outcome = program.run(arguments, kDeadline);
        const std::string said = outcome.out + outcome.err;
        std::string wrong;
        if (outcome.exitCode != row.exit)
            wrong += "exit " + std::to_string(outcome.exitCode) + ", not " +
                     std::to_string(row.exit) + "\n";
        for (const std::string& word : row.shows)
            if (!contains(said, word)) wrong += "missing '" + word + "'\n";
        for (const std::string& word : row.hides)
            if (contains(said, word)) wrong += "unwanted '" + word + "'\n";
        if (contains(said, kInternal)) wrong += "an internal error\n";
        if (!row.dpkgHas.empty() || !row.dpkgLacks.empty()) {
            const std::string packages = "\n" + installed();
            for (const std::string& name : row.dpkgHas)
                if (!contains(packages, "\n" + name + "\n")) wrong += name + " not installed\n";
            for (const std::string& name : row.dpkgLacks)
                if (contains(packages, "\n" + name + "\n")) wrong += name + " installed\n";
        }
        if (!wrong.empty()) ADD_FAILURE() << "=== " << arguments << "\n" << wrong << "---\n" << said;
    }

    static sandbox::SampleMirrorSite* site;
    sandbox::ThrowawayRoot root;
    ProgramInRoot program{root};
};

sandbox::SampleMirrorSite* CommandRequests::site = nullptr;

TEST_F(CommandRequests, UnknownNamesBadSourcesAndProtectedComponentsAreRefused) {
    const Row rows[] = {
        // Listings of a release of either product ask no state of a
        // component that was never checked.
        {"list vexon-18.0 --presets --source <source>", kSuccess, {"recommended", "Full"}},
        {"list vexon-18.0 --sources --source <source>", kSuccess, {"18.0/debian-12"}},
        {"list mailer-2.1 --presets --source <source>", kSuccess, {"Full", "Basic"}},
        {"list vexon --components --source <source>", kRefused, {"ERROR: "}},
        // Each setting with its type and what its check accepts.
        {"list vexon-18.0 --components --options --source <source>",
         kSuccess,
         {"Option: panel_port", "Type: integer, min 1024, max 65535", "Type: enum, one of:"}},
        {"list vexon-18.0 --components --options --xml --source <source>",
         kSuccess,
         {"<option id=\"panel_port\" type=\"integer\" min=\"1024\" max=\"65535\""},
         {"not implemented"}},
        // Nothing installed yet: refusals before anything changes.
        {"install mailer --preset Fulll --source <source>",
         kRefused,
         {"Fulll", "Full", "Basic"},
         {"InstTypes data"},
         {},
         {"ml-core"}},
        {"install vexon --components base nosuchcomp --source <source>",
         kRefused,
         {"nosuchcomp", "'list'"},
         {},
         {},
         {"vx-base"}},
        {"install vexon --preset recommended --options no_such=1 --source <source>",
         kRefused,
         {"no_such"},
         {},
         {},
         {"vx-base"}},
        {"install vexon --preset recommended --options 'hostname=bad_domain!!' --source <source>",
         kRefused,
         {"('bad_domain!!') : The value must be a host name or an IPv4 address"},
         {},
         {},
         {"vx-base"}},
        // A relative path for a source (a server that does not answer:
        // TheRetriesGivenAreTheDownloadsOwn).
        {"list --source mirror", kRefused, {"'mirror'", "--source"}, {"http://mirror"}},
        // The custom preset is a choice of the wizards and of the commands,
        // which name their components; the older options name none.
        {"--select-product-id mailer --select-release-latest --installation-type Custom "
         "--source <source>",
         kRefused,
         {"--installation-type Custom isn't allowed in non interactive mode"},
         {},
         {},
         {"ml-core"}},
        {"install mailer-2.1 --preset Custom --dry-run --source <source>",
         kSuccess,
         {},
         {"isn't allowed"},
         {},
         {"ml-core"}},
        // A release id of the second product names its product.
        {"install mailer-2.1 --preset Full --source <source>",
         kSuccess,
         {},
         {},
         {"ml-core", "ml-spam"}},
        {"install vexon 18.0.1 --preset recommended --source <source>",
         kSuccess,
         {},
         {},
         {"vx-base", "vx-mail-postfix"}},
        // The installed release and the newer one of the tier.
        {"list vexon --source <source>", kSuccess, {"vexon-18.0", "vexon-18.1"}},
        {"list vexon --xml --source <source>", kSuccess, {"18.0.1", "18.1.0"}},
        // Unknown components to add or remove.
        {"add vexon --components reportz --source <source>",
         kRefused,
         {"reportz", "'list'"},
         {"You already have the latest version"}},
        // A removal of nothing but an unknown name is refused as an
        // installation of one is, and removes nothing.
        {"remove vexon --components nosuchcomp --source <source>",
         kRefused,
         {"nosuchcomp", "'list'"},
         {"successfully"},
         {"vx-base", "vx-web-apache", "vx-mail-postfix"}},
        {"remove vexon --components postfix nosuchcomp --source <source>",
         kRefused,
         {"nosuchcomp"},
         {"successfully"},
         {"vx-mail-postfix"}},
        // Nothing to update in the installed release: the newer one is
        // the upgrade's.
        {"update vexon --source <source>",
         kSuccess,
         {"vexon-18.1", "upgrade vexon vexon-18.1"},
         {},
         {"vx-base"}},
        // A component the catalogue keeps, and components that need it.
        {"remove vexon --components base --source <source>",
         kRefused,
         {"base"},
         {},
         {"vx-base", "vx-web-apache", "vx-mail-postfix"}},
        {"remove mailer --components core --source <source>",
         kRefused,
         {"core"},
         {},
         {"ml-core", "ml-spam"}},
        {"add vexon --components webmail --source <source>", kSuccess, {}, {}, {"vx-mail-webmail"}},
        {"remove vexon --components postfix --source <source>",
         kRefused,
         {"webmail"},
         {},
         {"vx-mail-postfix", "vx-mail-webmail"}},
        {"remove vexon --components postfix webmail --source <source>",
         kSuccess,
         {},
         {},
         {"vx-base"},
         {"vx-mail-postfix", "vx-mail-webmail"}},
    };
    for (const Row& row : rows) check(row);

    // From here on mailer's spam filter may go only when it is named: a
    // package removal whose resolution takes its package away (ml-spam
    // needs ml-core) is refused, unless the operator removes everything.
    const std::string build = site->folder() + "/mailer/2.1/debian-12-x86_64.build.inf3";
    std::string text = readExistingFile(build);
    boost::replace_all(text, "description=\"Spam filter\"",
                       "description=\"Spam filter\" deny_implicit_removal=\"true\"");
    rewriteFile(build, text);
    const std::string mailer = "--select-product-id mailer --select-release-current ";
    const Row denials[] = {
        {mailer + "--remove-package ml-core --source <source>",
         kRefused,
         {"first you need to remove components that cannot be implicitly removed: "
          "Spam filter (spam)"},
         {"successfully"},
         {"ml-core", "ml-spam"}},
        {mailer + "--remove-everything --remove-package ml-core --source <source>",
         kSuccess,
         {"successfully"},
         {},
         {"vx-base"},
         {"ml-core", "ml-spam"}},
    };
    for (const Row& row : denials) check(row);
}

// The retries the operator allows are those of the program's own downloads:
// with "--tries 1" a source that does not answer is asked twice, the first
// attempt and one retry 3 seconds later, and then named as unreachable; not
// four times over 25 seconds of waits, the default's.
TEST_F(CommandRequests, TheRetriesGivenAreTheDownloadsOwn) {
    const std::size_t before = program.log().size();  // the prepared root's runs
    check({"list --tries 1 --source <closed>",
           kRefused,
           {"installation source http://127.0.0.1:", "'--source'"}});
    const std::string log = program.log().substr(before);
    EXPECT_NE(std::string::npos, log.find("CurlDownloader: attempt 1 failed")) << log;
    EXPECT_EQ(std::string::npos, log.find("CurlDownloader: attempt 2 failed")) << log;
}

}  // namespace command_requests_test
