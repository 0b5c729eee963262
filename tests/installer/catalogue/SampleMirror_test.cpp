// The sample mirror's build files read from the folder: their records match
// the stored dumps, their settings build, and every file they name is there.
#include "tests/installer/catalogue/SampleMirror.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>

#include "installer/catalogue/BuildInfFile.h"
#include "installer/settings/ParamManager.h"
#include "tests/installer/catalogue/BuildInfFileDump.h"
#include "tests/installer/settings/TestComponent.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace {

const std::string kMirror = SAMPLE_MIRROR_DIR;
const std::string kExpected = std::string(CATALOGUE_TESTS_DIR) + "/expected/";

TEST(SampleMirror, BuildFilesReadAsStored) {
    TestLog log(TempDir().file("log"));
    for (const SampleBuild& build : sampleBuilds()) {
        BuildInfFile record(kMirror + "/" + build.path, build.path, sampleContext(build));
        const std::string dump = dumpBuildInfFile(record);
        const std::string stored = kExpected + build.dump + ".dump";
        // With the variable set, the dump replaces the stored file before the comparison, which
        // then compares the dump with itself. The stream is a temporary that closes at the end of
        // the statement, so readFile sees the whole text.
        if (std::getenv("DECKWRIGHT_UPDATE_EXPECTED")) std::ofstream(stored) << dump;
        EXPECT_EQ(readFile(stored), dump) << build.path;
    }
}

TEST(SampleMirror, SettingsOfTheBaseComponentBuild) {
    TempDir home;
    TestLog log(home.file("log"));
    BuildInfFile record(kMirror + "/" + sampleBuilds()[0].path, "d",
                        sampleContext(sampleBuilds()[0]));
    // Stops the test when the component has no settings, since the pointer is passed on below.
    ASSERT_TRUE(record.components[0]->settings);
    ParamManager manager({}, home.file("options.ini"));
    manager.createAll(makeComponent("vexon"), record.components[0]->settings.get());
    EXPECT_EQ(6u, manager.getSettings().size());
}

TEST(SampleMirror, NamedFilesLieInTheMirror) {
    TestLog log(TempDir().file("log"));
    for (const SampleBuild& build : sampleBuilds()) {
        BuildInfFile record(kMirror + "/" + build.path, build.path, sampleContext(build));
        // Script names in a build file are relative to the folder of that build file, not to the
        // mirror's root.
        const std::string folder =
            boost::filesystem::path(kMirror + "/" + build.path).parent_path().string();
        for (const auto& component : record.components) {
            for (const auto& examine : component->examinations)
                EXPECT_TRUE(boost::filesystem::exists(folder + "/" + examine.script))
                    << examine.script;
        }
        // The package folders (relative to the build file's folder) are
        // built by the tests from packages.txt.
        const std::string dir = boost::filesystem::path(build.path).parent_path().string();
        // The newline and the trailing space tie the match to a whole folder name at the start of
        // a line. For vexon/18.0/debian-12-x86_64.build.inf3 the search is for a line starting
        // with "vexon/18.0/", the build's repository folder and a space, so a longer folder name
        // with the same beginning does not count.
        EXPECT_NE(std::string::npos, readFile(kMirror + "/packages.txt")
                                         .find("\n" + dir + "/" + record.build_repo.dir + " "))
            << build.path;
    }
}

}  // namespace
