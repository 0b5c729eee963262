// The rules of a change after a cut job, each on both sides: which runs go
// on and which are refused, what of the job a source can still finish, and
// which record a run that finishes the job leaves, and the record a run
// makes of its own job.
#include "installer/driver/CutJobRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/repository/SourceSysDeb.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/options/Options.h"
#include "installer/run/RunContext.h"
#include "tests/installer/components/TestTree.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/RecordingCommandRunner.h"

namespace {

using cut_policy::Verdict;
using State = CutJobFiles::Found::State;
using names_t = std::vector<std::string>;

// The product is fixed to vexon, which is why the tables below expect "product vexon" where a
// source no longer offers it. The lists come by value, so moving them into the record costs the
// caller nothing.
JobRecord job(const char* operation, const char* release, names_t added, names_t removed) {
    JobRecord record;
    record.operation = operation;
    record.product = "vexon";
    record.release = release;
    record.added = std::move(added);
    record.removed = std::move(removed);
    return record;
}

// What was read from the disk. Without a job the record stays empty, as for a lost, missing or
// damaged one. The part of it that a source can still finish is passed to judge separately.
CutJobFiles::Found found(State state, const JobRecord& job = JobRecord()) {
    CutJobFiles::Found found;
    found.state = state;
    found.job = job;
    // The reason goes with the damaged state alone; the other states leave it at its default.
    if (state == State::DAMAGED) found.why = "it is empty";
    return found;
}

// The run as the rules see it. In the rows, explicitCommand is false for an update, which takes
// its job from what is installed, and true for a command that states its job itself.
cut_policy::Run asked(bool explicitCommand, bool selects, const char* release, names_t removes = {},
                      names_t adds = {}) {
    cut_policy::Run run;
    run.explicitCommand = explicitCommand;
    run.selectsProduct = selects;
    run.release = release;
    // Copied, not moved: the same list is read again below to fill the names.
    run.removes = removes;
    run.names = adds;
    // A component to be removed counts as named too. Removing backup gives removes {"backup"} and
    // names {"backup"}; adding ghost gives names {"ghost"} and no removes.
    run.names.insert(run.names.end(), removes.begin(), removes.end());
    return run;
}

// Many rows differ from a neighbour in one input, so that input alone explains the other verdict.
// Removing webmail from a cut addition of webmail undoes it, while removing backup in the same run
// goes on.
TEST(CutJobPolicy, JudgesARunByTheCutJobItFinds) {
    const JobRecord add = job("add", "vexon-18.0", {"webmail"}, {});
    const JobRecord upgrade = job("upgrade", "vexon-18.1", {"webmail"}, {});
    // What a source that lost the cut upgrade's release still finishes.
    const JobRecord updateInstalled = job("update", "vexon-18.0", {"webmail"}, {});
    // found is the record as it was read, cut the part of it that this source can finish. They
    // differ when a release is gone: the record says upgrade to vexon-18.1, the part says update
    // of vexon-18.0.
    struct Row {
        const char* what;
        CutJobFiles::Found found;
        JobRecord cut;
        cut_policy::Run run;
        Verdict verdict;
        // What the source lacks of the recorded job. A lack alone does not refuse a run: with
        // "component ghost" missing, a run that names ghost is unfinishable, while one that names
        // webmail, or no component, goes on.
        names_t missing = {};
    };
    const std::vector<Row> rows = {
        {"no flag", found(State::NONE), JobRecord(), asked(false, false, ""), Verdict::PROCEED},
        {"a flag without a record", found(State::FLAG_ONLY), JobRecord(), asked(false, true, "x"),
         Verdict::PROCEED},
        {"the same product and release", found(State::READ, add), add,
         asked(false, true, "vexon-18.0"), Verdict::PROCEED},
        {"another release", found(State::READ, add), add, asked(true, true, "vexon-18.1"),
         Verdict::OTHER_JOB},
        {"another product", found(State::READ, add), add, asked(true, false, ""),
         Verdict::OTHER_JOB},
        {"removes what the job was adding", found(State::READ, add), add,
         asked(true, true, "vexon-18.0", {"webmail"}), Verdict::UNDOES_CUT_JOB},
        {"removes another component", found(State::READ, add), add,
         asked(true, true, "vexon-18.0", {"backup"}), Verdict::PROCEED},
        {"a damaged record, an update", found(State::DAMAGED), JobRecord(),
         asked(false, true, "vexon-18.0"), Verdict::UNREADABLE},
        {"a damaged record, a command naming its job", found(State::DAMAGED), JobRecord(),
         asked(true, true, "vexon-18.0"), Verdict::PROCEED},
        {"nothing offered, an update", found(State::READ, add), JobRecord(),
         asked(false, true, "vexon-18.0"), Verdict::UNFINISHABLE, {"product vexon"}},
        {"nothing offered, a command naming its job", found(State::READ, add), JobRecord(),
         asked(true, false, ""), Verdict::PROCEED, {"product vexon"}},
        {"asks for a component the source lacks", found(State::READ, add), add,
         asked(true, true, "vexon-18.0", {}, {"ghost"}), Verdict::UNFINISHABLE,
         {"component ghost"}},
        {"asks for what the source offers", found(State::READ, add), add,
         asked(true, true, "vexon-18.0", {}, {"webmail"}), Verdict::PROCEED,
         {"component ghost"}},
        // The command the status advises for a cut upgrade names its
        // release and no component: it finishes what the source offers.
        {"the advised command, a component gone", found(State::READ, upgrade), upgrade,
         asked(true, true, "vexon-18.1"), Verdict::PROCEED, {"component ghost"}},
        {"the advised command, the release gone, the installed one's update offered",
         found(State::READ, upgrade), updateInstalled, asked(true, true, "vexon-18.1"),
         Verdict::OTHER_JOB, {"release vexon-18.1"}},
        {"an update of the installed release, the cut one gone", found(State::READ, upgrade),
         updateInstalled, asked(false, true, "vexon-18.0"), Verdict::PROCEED,
         {"release vexon-18.1"}},
    };
    // EXPECT rather than ASSERT, so one wrong verdict does not hide those of the later rows.
    for (const Row& row : rows)
        EXPECT_EQ(row.verdict, cut_policy::judge(row.found, row.cut, row.missing, row.run))
            << row.what;
    // Which job such a run finishes: its own where the record gives none.
    EXPECT_TRUE(cut_policy::finishes_own_job(found(State::DAMAGED), JobRecord()));
    // The record is readable, but its offered part is empty, so the run has only its own job to
    // finish. With the part present, as in the next check, it finishes the cut one.
    EXPECT_TRUE(cut_policy::finishes_own_job(found(State::READ, add), JobRecord()));
    EXPECT_FALSE(cut_policy::finishes_own_job(found(State::READ, add), add));
    // An empty part is not enough by itself: a flag without a record gives false, although the
    // damaged record above, with the same empty part, gives true.
    EXPECT_FALSE(cut_policy::finishes_own_job(found(State::FLAG_ONLY), JobRecord()));
}

TEST(CutJobPolicy, FinishesOnlyWhatTheSourceOffersAndSaysWhatItLacks) {
    // Three names with different fates against the short component list below: webmail is added
    // and offered, ghost is added and not offered, old is removed and offered.
    const JobRecord upgrade = job("upgrade", "vexon-18.1", {"webmail", "ghost"}, {"old"});
    struct Row {
        const char* what;
        cut_policy::Offer offer;
        names_t missing;
        std::string command;  ///< of the part; empty: nothing can be finished here
    };
    // Left at its defaults, which the table expects to lack nothing, even though no component list
    // is set here.
    cut_policy::Offer all;
    cut_policy::Offer noProduct;
    noProduct.product = false;
    // With the target release gone, the job can shrink to an update of the installed vexon-18.0,
    // hence the expected "deckwright update vexon" in place of the upgrade.
    cut_policy::Offer noRelease;
    noRelease.release = false;
    noRelease.installedRelease = "vexon-18.0";
    // Copied after noRelease is filled in, so only the installed release differs. Without one
    // there is nothing to fall back to, and the part is empty.
    cut_policy::Offer noReleaseInstalledGone = noRelease;
    noReleaseInstalledGone.installedRelease.clear();
    // The cut release is the installed one: its update is no other job.
    cut_policy::Offer noReleaseItsOwnInstalled = noRelease;
    noReleaseItsOwnInstalled.installedRelease = "vexon-18.1";
    cut_policy::Offer fewComponents;
    // Of the job's names only ghost is absent here. The extra base belongs to no list of the job
    // and must not show up in the result.
    fewComponents.components = {"webmail", "old", "base"};
    const std::vector<Row> rows = {
        {"everything offered", all, {}, "deckwright upgrade vexon vexon-18.1"},
        {"the product gone", noProduct, {"product vexon"}, ""},
        {"the release gone", noRelease, {"release vexon-18.1"}, "deckwright update vexon"},
        {"both releases gone", noReleaseInstalledGone, {"release vexon-18.1"}, ""},
        {"the release gone, and it is the installed one", noReleaseItsOwnInstalled,
         {"release vexon-18.1"}, ""},
        {"a component gone", fewComponents, {"component ghost"},
         "deckwright upgrade vexon vexon-18.1"},
    };
    for (const Row& row : rows) {
        // Starts with a stale entry to prove that offered_part replaces the list rather than
        // appending to it: the row with everything offered expects it empty afterwards.
        names_t missing = {"left from before"};
        const JobRecord part = cut_policy::offered_part(upgrade, row.offer, missing);
        EXPECT_EQ(row.missing, missing) << row.what;
        // An empty part is checked before its command is asked for, so an empty string in the
        // table means that no part is left, not that a command came out blank.
        EXPECT_EQ(row.command, part.empty() ? "" : part.finishingCommand()) << row.what;
    }
    // An upgrade's command names no component, so the table cannot show that ghost was dropped
    // from the part. An addition's command lists them: webmail and ghost must come out as webmail
    // alone.
    const JobRecord add = job("add", "vexon-18.0", {"webmail", "ghost"}, {});
    names_t missing;
    EXPECT_EQ("deckwright add vexon --components webmail",
              cut_policy::offered_part(add, fewComponents, missing).finishingCommand());
    // Checked after the call above, which fills the list.
    EXPECT_EQ((names_t{"component ghost"}), missing);
}

// In these rows a cut install or upgrade keeps its operation, while a cut removal gives way to the
// run's. The lists are joined, and a component in both goes where the run puts it: install of base
// and apache, then removal of apache, leaves base added and apache removed.
TEST(CutJobPolicy, ARunThatFinishesTheCutJobRecordsBothItsOwnListsWinning) {
    struct Row {
        const char* what;
        JobRecord own;
        JobRecord cut;
        JobRecord merged;
    };
    const std::vector<Row> rows = {
        {"no cut job", job("add", "r", {"a"}, {}), JobRecord(), job("add", "r", {"a"}, {})},
        {"an update over a cut removal", job("update", "r", {}, {}),
         job("remove", "r", {}, {"webmail"}), job("update", "r", {}, {"webmail"})},
        {"an add over a cut install keeps the install", job("add", "r", {"nginx"}, {}),
         job("install", "r", {"base", "apache"}, {}),
         job("install", "r", {"base", "apache", "nginx"}, {})},
        {"an update over a cut upgrade keeps the upgrade", job("update", "r", {}, {}),
         job("upgrade", "r", {}, {}), job("upgrade", "r", {}, {})},
        {"the run removes what the cut job added", job("remove", "r", {}, {"apache"}),
         job("install", "r", {"base", "apache"}, {}),
         job("install", "r", {"base"}, {"apache"})},
        {"the run adds what the cut job removed", job("add", "r", {"webmail"}, {}),
         job("remove", "r", {}, {"webmail", "backup"}),
         job("add", "r", {"webmail"}, {"backup"})},
    };
    // Comparing the records as text covers operation, product, release and both lists in one
    // check, and a failure prints both sides readably.
    for (const Row& row : rows)
        EXPECT_EQ(row.merged.text(), cut_policy::merged_job(row.own, row.cut).text()) << row.what;
}

// A preset's name alone would not tell a later run what was being installed, so the record must
// hold its components. They come from the tree's installation types or, without those, from the
// product's build file.
TEST(CutJobPolicy, TheRecordOfAnInstallationWithAPresetNamesThePresetsComponents) {
    struct Row {
        const char* what;
        Selections::selection_kind_t kind;
        bool typesLoaded;  ///< the tree has vexon's installation types
        /// The tree holds another product's component, then vexon's, each
        /// of a build whose file has a preset "recommended" of its own.
        bool buildFiles;
        // With the preset {base, apache}, webmail asked for and apache removed, the result is
        // {base, webmail}. Where no preset can be looked up, or components are listed, only
        // webmail remains.
        names_t added;
    };
    const std::vector<Row> rows = {
        {"a preset, less what the run removes", Selections::SELECT_PRESET, true, false,
         {"base", "webmail"}},
        {"a preset of a release without types", Selections::SELECT_PRESET, false, false,
         {"webmail"}},
        {"a preset of a release without types, from its build file", Selections::SELECT_PRESET,
         false, true, {"base", "webmail"}},
        {"listed components", Selections::SELECT_LISTED, true, false, {"webmail"}},
    };
    // Shared by the rows: the build files are attached once, and buildFiles only decides whether a
    // row's tree holds components of those builds.
    TestCatalogue builds;
    InstTypes::type_t recommended;
    recommended.names = {"recommended"};
    recommended.components = {"base", "apache"};
    TempDir files;
    BuildReadContext debian;
    debian.system = product_builds::debian();
    // The two presets differ in one component. If the other product's file were used, mailman
    // would appear in the added list; with vexon's, apache is taken out again by the removal.
    for (const auto& preset :
         {std::make_pair("other", "mailman"), std::make_pair("vexon", "apache")})
        builds.build(preset.first)->build_file = boost::make_shared<BuildInfFile>(
            files.write(std::string(preset.first) + ".build.inf3",
                        product_builds::buildFileText(
                            "build_dir=\"debian/12\"",
                            std::string("  <installation_types>\n"
                                        "    <type name=\"recommended\" description=\"R\">\n"
                                        "      <component>base</component>\n      <component>") +
                                preset.second +
                                "</component>\n    </type>\n  </installation_types>\n")),
            "vexon/os/vexon.build.inf3", debian);
    // Options, runner, context and tree are made anew for each row, so types or nodes added for
    // one cannot leak into the next.
    for (const Row& row : rows) {
        Options options;
        options.commandKind = Options::COMMAND_INSTALL;
        RecordingCommandRunner runner;
        // The canned package list holds base-files only, so nothing of the product counts as
        // installed.
        runner.answer(SourceSysDeb::kQueryCommand,
                      "Package: base-files\nStatus: install ok installed\nArchitecture: amd64\n"
                      "Version: 12.4\n\n");
        RunContext run(options, DownloadSettings(), runner);
        run.catalogue.reset(new BuildManager());
        run.tree.reset(new ComponentManager());
        if (row.typesLoaded) run.tree->editInstTypes().add(*builds.build("vexon"), recommended);
        // The other product's component goes in first, so taking the first build file met in the
        // tree would give the wrong preset.
        if (row.buildFiles)
            for (const char* product : {"other", "vexon"})
                run.tree->addNode(builds.component(product, "base", DwComponent::UP2DATE));
        Options::ProductSelection selection;
        selection.kind = row.kind;
        // Capitalised on purpose unlike the "recommended" of the types and build files: the
        // expected base is found only if the lookup ignores case.
        selection.installationType = "Recommended";
        selection.installComponents = {"webmail"};
        selection.removeComponents = {"apache"};
        // The empty last record stands for no cut job, so the result is this run's own job with
        // nothing merged in.
        const JobRecord job = driver::job_of_run(run, options, "vexon", selection, JobRecord());
        EXPECT_EQ("install", job.operation) << row.what;
        EXPECT_EQ(row.added, job.added) << row.what;
        // The removal is recorded in each row, also where apache was in no list of components to
        // add.
        EXPECT_EQ(names_t{"apache"}, job.removed) << row.what;
    }
}

}  // namespace
