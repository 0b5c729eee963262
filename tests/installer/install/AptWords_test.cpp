/*
 * Pins down, with literal input, the text that passes between the installer and apt in both
 * directions. Going out, packages become shell-quoted words for an apt command line; coming back,
 * simulation lines, status records and fetch errors become values the installer can act on. The
 * tests call the converting functions directly on strings and small package objects, so they need
 * neither a mirror nor a package database. Most of them walk a table and stream the input into the
 * failure message, so that a broken row identifies itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/Package.h"
#include "installer/install/AptFetchFailure.h"
#include "installer/install/AptPackageWords.h"
#include "installer/install/AptSimulationLine.h"
#include "installer/install/AptStatusLine.h"

namespace {

// Leaves the architecture unset when arch is empty, so that a case can ask for a bare name instead
// of name:arch. The caller owns the result and must keep it alive while its raw pointer is in use.
std::unique_ptr<Package> package(const std::string& name, const std::string& version,
                                 const std::string& arch, Package::type_t type) {
    std::unique_ptr<Package> made(new Package(name, version));
    if (!arch.empty()) made->setArch(arch);
    made->setType(type);
    return made;
}

// The type decides whether the version is part of the word: a BUILD package is pinned, as in
// 'foo:amd64=1:2.0-3', while UPSTREAM and SYSTEM give no version although 1.0 is set. The space
// before each word lets the result be appended straight to a command.
TEST(AptPackageWordsTest, EachPackageGivesOneQuotedWord) {
    Repository repository;
    const struct {
        const char* name;
        const char* version;
        const char* arch;
        Package::type_t type;
        const char* word;
    } cases[] = {
        {"foo", "1:2.0-3", "amd64", Package::BUILD, " 'foo:amd64=1:2.0-3'"},
        {"foo", "2.0", "", Package::BUILD, " 'foo=2.0'"},
        {"bar", "1.0", "", Package::UPSTREAM, " 'bar'"},
        {"bar", "1.0", "i386", Package::SYSTEM, " 'bar:i386'"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<Package> p = package(c.name, c.version, c.arch, c.type);
        EXPECT_EQ(c.word, aptPackageWords({p.get()}, &repository)) << c.name << " " << c.version;
    }
    // A trailing minus is apt-get's notation for removing a package within an install command. It
    // comes after the architecture, so qux on arm64 gives 'qux:arm64-'.
    Package* remover = repository.addRemoverFor("baz", "");
    EXPECT_EQ(" 'baz-'", aptPackageWords({remover}, &repository));
    Package* armed = repository.addRemoverFor("qux", "arm64");
    EXPECT_EQ(" 'qux:arm64-'", aptPackageWords({armed}, &repository));
}

// An extension on offer, the remover of an installed one and a DUMMY package that merely has a
// requirement must all add nothing to apt's words, not even a leading space.
TEST(AptPackageWordsTest, ExtensionsAndTheirRemoversAreLeftToTheExtensionTool) {
    Repository repository;
    ExtCatalogPackage offered("ext-wiki");
    ExtCatalogPackage installed("ext-blog");
    installed.setType(Package::SYSTEM);
    // The installed extension is in the repository before its remover is made. The removers of baz
    // and qux in the test above have no such package behind them, and they do become words.
    repository.addPackage(&installed, nullptr);
    Package* remover = repository.addRemoverFor("ext-blog", "");
    Package requirer("dummy_requirer", "1.0");
    requirer.setType(Package::DUMMY);
    requirer.addRequire("wiki");
    EXPECT_EQ("", aptPackageWords({&offered, remover, &requirer}, &repository));
}

// The words end up on a command line, so name, version and architecture are each tried with
// characters foreign to them. A leading minus is refused because apt-get would read it as an
// option, and a1.0 shows that a version may not start with a letter. One bad package throws
// instead of being skipped.
TEST(AptPackageWordsTest, WordsOutsideThePackageGrammarsAreRefused) {
    const struct {
        const char* name;
        const char* version;
        const char* arch;
    } cases[] = {
        {"foo bar", "1.0", ""},   {"foo;reboot", "1.0", ""}, {"-foo", "1.0", ""},
        {"foo", "1.0;x", ""},     {"foo", "1.0 x", ""},      {"foo", "a1.0", ""},
        {"foo", "1.0", "amd 64"}, {"foo", "1.0", "$(x)"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<Package> p = package(c.name, c.version, c.arch, Package::BUILD);
        // No repository is passed, so the refusal has to come from the package's own fields.
        EXPECT_THROW(aptPackageWords({p.get()}, nullptr), error)
            << c.name << " " << c.version << " " << c.arch;
    }
}

// Lines as apt-get 2.6 --just-print writes them (taken from its runs in the
// sandbox's throwaway roots).
TEST(AptSimulationLineTest, ReadsTheChangesOfApt) {
    // For Inst and Conf the version is the one in parentheses, because brackets before it hold the
    // version being replaced: "alpha [1.0-1] (2.0-1 ...)" gives 2.0-1. Remv and Purg have no
    // parentheses, so their first bracket counts and a later one such as [epsilon:amd64 ] is
    // ignored. The architecture comes from the name's suffix alone: libx stays without one despite
    // its [amd64]. A removal without a version is NONE.
    const struct {
        const char* line;
        AptSimulationLine::Kind kind;
        const char* name;
        const char* arch;
        const char* version;
    } cases[] = {
        {"Inst libx (1.2-1 Debian:stable [amd64])", AptSimulationLine::INSTALL, "libx", "",
         "1.2-1"},
        {"Inst alpha [1.0-1] (2.0-1 localhost:stable [all])", AptSimulationLine::INSTALL, "alpha",
         "", "2.0-1"},
        {"Inst libc:i386 (2.36-9 Debian:12/stable [i386])", AptSimulationLine::INSTALL, "libc",
         "i386", "2.36-9"},
        {"Conf hello (2.10-3 Debian:12.15/oldstable [amd64])", AptSimulationLine::INSTALL, "hello",
         "", "2.10-3"},
        {"Inst beta (1:3.0 stable [all]) [gamma:amd64 ]", AptSimulationLine::INSTALL, "beta", "",
         "1:3.0"},
        {"Remv oldpkg [0.9-1]", AptSimulationLine::REMOVE, "oldpkg", "", "0.9-1"},
        {"Purg tk8.6-dev [8.6.13-2]", AptSimulationLine::REMOVE, "tk8.6-dev", "", "8.6.13-2"},
        {"Remv lib:amd64 [1.0]", AptSimulationLine::REMOVE, "lib", "amd64", "1.0"},
        {"Remv delta [1.0-1] [epsilon:amd64 ]", AptSimulationLine::REMOVE, "delta", "", "1.0-1"},
        {"NOTE: This is only a simulation!", AptSimulationLine::NONE, "", "", ""},
        {"0 upgraded, 1 newly installed, 0 to remove and 0 not upgraded.", AptSimulationLine::NONE,
         "", "", ""},
        {"Remv broken", AptSimulationLine::NONE, "", "", ""},
    };
    for (const auto& c : cases) {
        const AptSimulationLine read = AptSimulationLine::parse(c.line);
        EXPECT_EQ(c.kind, read.kind) << c.line;
        EXPECT_EQ(c.name, read.name) << c.line;
        EXPECT_EQ(c.arch, read.arch) << c.line;
        EXPECT_EQ(c.version, read.version) << c.line;
    }
}

// Records of apt-get's status channel, alone and where they land in the
// middle of an output line written in pieces.
TEST(AptStatusLineTest, ReadsTheRecordsOfTheStatusChannel) {
    // The percent is found although the package may contain a colon: "libc6:amd64:12.5" gives
    // package libc6 and 12, the fraction being cut off. Colons in the text are kept. A percent
    // that is no number or is too large, like 250, makes the record NONE, whereas pmerror and
    // pmconffile are OTHER and keep the whole record as their text.
    const struct {
        const char* line;
        std::size_t at;  ///< where find() sees the record
        AptStatusLine::Kind kind;
        const char* package;
        int percent;
        const char* text;
    } cases[] = {
        {"dlstatus:1:0:Retrieving file 1 of 4", 0, AptStatusLine::DOWNLOAD, "", 0,
         "Retrieving file 1 of 4"},
        {"dlstatus:3:52.6471:Retrieving file 3 of 4", 0, AptStatusLine::DOWNLOAD, "", 52,
         "Retrieving file 3 of 4"},
        {"pmstatus:vx-base:25:Installing vx-base (amd64)", 0, AptStatusLine::PACKAGE, "vx-base",
         25, "Installing vx-base (amd64)"},
        {"pmstatus:libc6:amd64:12.5:Unpacking libc6:amd64", 0, AptStatusLine::PACKAGE, "libc6", 12,
         "Unpacking libc6:amd64"},
        {"pmstatus:dpkg-exec:0:Running dpkg", 0, AptStatusLine::PACKAGE, "dpkg-exec", 0,
         "Running dpkg"},
        {"(Reading database ... 5%pmstatus:vx-base:10:Preparing vx-base", 24,
         AptStatusLine::PACKAGE, "vx-base", 10, "Preparing vx-base"},
        {"pmerror:/var/cache/apt/archives/x.deb:50:trying to overwrite", 0, AptStatusLine::OTHER,
         "", 0, "pmerror:/var/cache/apt/archives/x.deb:50:trying to overwrite"},
        {"pmconffile:/etc/x.conf:40:'/etc/x.conf' '/etc/x.conf.dpkg-new' 1 1", 0,
         AptStatusLine::OTHER, "", 0,
         "pmconffile:/etc/x.conf:40:'/etc/x.conf' '/etc/x.conf.dpkg-new' 1 1"},
        {"pmstatus:vx-base:many:Installing", 0, AptStatusLine::NONE, "", 0, ""},
        {"dlstatus:1:250:Retrieving", 0, AptStatusLine::NONE, "", 0, ""},
        {"dlstatus:", 0, AptStatusLine::NONE, "", 0, ""},
        {"Get:1 http://127.0.0.1/ ./ vx-base 18.0.1-1 [894 B]", std::string::npos,
         AptStatusLine::NONE, "", 0, ""},
    };
    for (const auto& c : cases) {
        // find() looks just for the start of a record, and parse() expects its text to begin
        // there. "(Reading database ... 5%" is 24 characters long, so the record behind it is
        // found at 24. A start is no promise of a valid record: "dlstatus:" is found at 0 and
        // still parses as NONE.
        EXPECT_EQ(c.at, AptStatusLine::find(c.line)) << c.line;
        // substr() throws when the position is npos, so a line without a record ends here.
        if (c.at == std::string::npos) continue;
        const AptStatusLine read = AptStatusLine::parse(std::string(c.line).substr(c.at));
        EXPECT_EQ(c.kind, read.kind) << c.line;
        EXPECT_EQ(c.package, read.package) << c.line;
        EXPECT_EQ(c.percent, read.percent) << c.line;
        EXPECT_EQ(c.text, read.text) << c.line;
    }
}

// apt's reasons for a file it could not fetch: only those where no answer
// came name the mirror as one that stopped answering; an error status or a
// wrong file is an answer, which apt's own line describes.
TEST(AptFetchFailureTest, OnlyAMirrorThatGaveNoAnswerIsNamed) {
    // The two spaces at the end separate address and reason in apt's line, so a case appends just
    // the reason.
    const std::string fetch = "E: Failed to fetch http://127.0.0.1:8080/pool/vx-base.deb  ";
    // The mirror is named by scheme, host and port, without the path. The reason has to be judged
    // as a whole: "503  Connection refused by the backend" contains a familiar phrase but is an
    // answer, so it names no mirror. Neither does a W: line, even with "Could not connect".
    const struct {
        std::string output;
        const char* mirror;
    } cases[] = {
        {fetch + "Could not connect to 127.0.0.1:8080 (127.0.0.1). - connect (111: Connection "
                 "refused)\nE: Unable to fetch some archives, maybe run apt-get update or try "
                 "with --fix-missing?\n",
         "http://127.0.0.1:8080"},
        {"Get:1 http://127.0.0.1:8080 ./ vx-base 1.0 [900 B]\n" + fetch +
             "Connection failed [IP: 127.0.0.1 8080]\n",
         "http://127.0.0.1:8080"},
        {fetch + "Error reading from server. Remote end closed connection [IP: 127.0.0.1 8080]\n",
         "http://127.0.0.1:8080"},
        {"E: Failed to fetch https://mirror.example.com/x.deb  Temporary failure resolving "
         "'mirror.example.com'\n",
         "https://mirror.example.com"},
        {fetch + "404  Not Found [IP: 127.0.0.1 8080]\n", ""},
        {fetch + "503  Connection refused by the backend\n", ""},
        {fetch + "File has unexpected size (900 != 1000). Mirror sync in progress?\n", ""},
        {"E: You don't have enough free space in /var/cache/apt/archives/.\n", ""},
        {"W: Failed to fetch http://127.0.0.1:8080/x  Could not connect\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.mirror, apt_unanswering_mirror(c.output)) << c.output;
}

}  // namespace
