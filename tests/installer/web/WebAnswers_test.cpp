// The answers of the web backend over the sample mirror's loaded state,
// compared with stored documents.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <boost/algorithm/string/replace.hpp>
#include <map>
#include <string>
#include <vector>

#include "common/base/Redact.h"
#include "common/transport/BackendProtocol.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/settings/ParamManager.h"
#include "installer/web/ComponentsAnswer.h"
#include "installer/web/ParamsAnswer.h"
#include "installer/web/ReleasesAnswer.h"
#include "installer/web/RunAnswers.h"
#include "tests/installer/loader/LoadedMirror.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace {

const std::string kMirror = SAMPLE_MIRROR_DIR;

// Turns the current answer into text that can be compared with a stored document on any machine.
std::string printed(BackendProtocol& protocol) {
    TiXmlPrinter printer;
    // Stream printing leaves out indentation and line breaks, so the answer has no layout that
    // could differ from the stored text.
    printer.SetStreamPrinting();
    protocol.getAnswer()->Accept(&printer);
    std::string text = printer.Str();
    // The answers hold absolute paths of the sample mirror, which depend on where the sources lie.
    // With the mirror in /src/mirror, "/src/mirror/a.inf3" becomes "<mirror>a.inf3".
    boost::replace_all(text, kMirror + "/", "<mirror>");
    return text;
}

// Line breaks at the end of the stored file are dropped, because the printed answer has none
// there.
std::string expected(const std::string& name) {
    std::string text = readFile(std::string(WEB_EXPECTED_DIR) + "/" + name + ".xml");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

class WebAnswers : public ::testing::Test {
  protected:
    // Starts the first answer, so a test can send at once. A test that sends again calls
    // newAnswer() in between, to keep the earlier content out of the next comparison.
    WebAnswers() : log_(scratch_.path() + "/test.log") { protocol_.newAnswer(); }

    TempDir scratch_;
    TestLog log_;
    BackendProtocol protocol_;
};

TEST_F(WebAnswers, ReleasesOfTheSampleMirror) {
    LoadedMirror mirror(kMirror, {{"vx-base", "17.5.0-1"}});
    // A fixed system instead of the host's own, since the stored document must fit wherever the
    // test runs.
    const Opsys system = LoadedMirror::debian12();
    ReleasesAnswerSettings settings;
    settings.system = &system;
    sendReleases(protocol_, mirror.catalogue, &mirror.run.components, settings);
    EXPECT_EQ(expected("get_releases_list"), printed(protocol_));
}

TEST_F(WebAnswers, ComponentTreeAndDependencies) {
    LoadedMirror mirror(kMirror, {{"vx-base", "17.5.0-1"}});
    sendComponents(protocol_, &mirror.run.components, {}, nullptr);
    EXPECT_EQ(expected("get_components_list"), printed(protocol_));

    protocol_.newAnswer();
    // The set names the products to hide. Hiding the mirror's product must leave no component
    // element; the space in the search text keeps "<components" from matching.
    sendComponents(protocol_, &mirror.run.components, {"vexon"}, nullptr);
    EXPECT_EQ(std::string::npos, printed(protocol_).find("<component "))
        << "a hidden product's components";

    // The three components cover different mixes: the first is requested explicitly and also in
    // conflict, the second is requested without being explicit, and the third is to be removed.
    ComponentsChangeset changes;
    changes.setRequest(mirror.tree.at(0), REQ_INSTALL);
    changes.markExplicit(mirror.tree.at(0));
    changes.setRequest(mirror.tree.at(1), REQ_INSTALL);
    changes.setRequest(mirror.tree.at(2), REQ_REMOVE);
    changes.markConflicting(mirror.tree.at(0));
    protocol_.newAnswer();
    sendComponentsDependenciesInfo(protocol_, &mirror.run.components, changes);
    EXPECT_EQ(expected("dependencies_info"), printed(protocol_));
}

TEST_F(WebAnswers, WithoutATreeTheAnswersAreInternalErrors) {
    // A null tree has to end in an exception that the caller can report, not in an answer that
    // looks like an empty tree.
    EXPECT_THROW(sendComponents(protocol_, nullptr, {}, nullptr), error);
    EXPECT_THROW(sendComponentsDependenciesInfo(protocol_, nullptr, ComponentsChangeset()), error);
}

TEST_F(WebAnswers, PreferencesNeverHoldTheProxyPassword) {
    register_secret("pr0xy-pass");
    // The type follows from the source address: the default mirror itself gives "vexon", a path
    // gives "local", and another URL gives "mirror".
    const struct {
        const char* source;
        const char* type;
    } cases[] = {
        {"https://vexon.example/mirror/", "vexon"},
        {"/srv/mirror/products.inf3", "local"},
        {"http://joe:pw@mirror.example/", "mirror"},
    };
    for (const auto& c : cases) {
        PreferencesView view;
        view.source_url = c.source;
        view.default_mirror = "https://vexon.example/mirror/";
        view.target_path = "/root/vexon";
        view.proxy.host = "proxy.example";
        view.proxy.port = 8080;
        view.proxy.user = "joe";
        view.proxy.password = "pr0xy-pass";
        protocol_.newAnswer();
        sendPreferences(protocol_, view);
        const std::string text = printed(protocol_);
        EXPECT_NE(std::string::npos, text.find(std::string("type=\"") + c.type + "\"")) << text;
        EXPECT_EQ(std::string::npos, text.find("pr0xy-pass")) << text;
        // The mask shows that a password is set without giving it away; the check above alone
        // would also pass if the attribute were missing.
        EXPECT_NE(std::string::npos, text.find("password=\"********\"")) << text;
    }
    // This view sets no proxy, so the stored document shows the answer for preferences left mostly
    // at their defaults.
    PreferencesView plain;
    plain.source_url = "/srv/products.inf3";
    plain.locked = true;
    protocol_.newAnswer();
    sendPreferences(protocol_, plain);
    EXPECT_EQ(expected("get_preferences"), printed(protocol_));
}

TEST_F(WebAnswers, ProgressBeforeTheInstallationRegisteredItsPackages) {
    LoadedMirror mirror(kMirror, {});
    ProgressView view;
    view.console = "Downloading...";
    sendProgress(protocol_, view, progressReleases(mirror.catalogue));
    EXPECT_EQ(expected("get_progress_waiting"), printed(protocol_));
    // The same view is used again as a finished run without success. No package was ever
    // registered, so the percentage stays at 0 while the status turns to failed.
    view.console.clear();
    view.finished = true;
    view.success = false;
    protocol_.newAnswer();
    sendProgress(protocol_, view, progressReleases(mirror.catalogue));
    EXPECT_NE(std::string::npos, printed(protocol_).find("status=\"failed\" percentage=\"0\""));
}

// The progress names every selected release of the catalogue, in its
// order, whatever releases that are not selected stand before or between.
TEST_F(WebAnswers, TheProgressNamesEverySelectedReleaseAndNoOther) {
    LoadedMirror mirror(kMirror, {});
    // Only the product of this loaded release is used: the releases built below need one to belong
    // to.
    const BuildManager::release_ptr loaded = mirror.catalogue.findRelease("vexon-18.0");
    ASSERT_TRUE(loaded);
    BuildManager catalogue;
    const char* versions[] = {"17.0", "17.5", "18.0", "18.1", "19.0"};
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string id = std::string("vexon-") + versions[i];
        // Id and name get the same text, so the names collected below can be compared with the
        // ids.
        BuildManager::release_ptr release(
            new Release(loaded->product, id, id, "", versions[i], "1.0", "1.0"));
        // Odd positions are selected, which gives 17.5 and 18.1. That leaves an unselected release
        // at the front, one between the two and one at the end.
        release->selected = i % 2 == 1;
        // The mode is the same for all five, so selection is the only thing that can tell them
        // apart.
        release->update_mode = Release::MODE_INSTALL;
        catalogue.addRelease(release);
    }
    std::vector<std::string> named;
    for (const ProgressRelease& release : progressReleases(catalogue)) named.push_back(release.name);
    EXPECT_EQ((std::vector<std::string>{"vexon-17.5", "vexon-18.1"}), named);
}

TEST_F(WebAnswers, ExaminationResultsAndVersionProposals) {
    ComponentsExamine::Result result;
    result.name = "disk space";
    result.output = "only 2 GB free";
    result.error_output = "need 5 GB";
    sendExamineResults(protocol_, {result});
    EXPECT_EQ(expected("get_pre_examine"), printed(protocol_));

    ReleasesCompatibilityChecker::BestWithReport report;
    report.productId = "vexon";
    report.productName = "Vexon";
    report.version = "18.0";
    // The values are filled in by position, so their order must follow the declaration of the
    // entry's fields.
    report.entries.push_back({"pagefoundry", "Page Foundry", "2.1", "2.0"});
    protocol_.newAnswer();
    sendBestWithInfo(protocol_, {report});
    EXPECT_EQ(expected("bestwith_info"), printed(protocol_));
}

/// Every setting of the manager, by id.
class SettingsById : public ParamManager::Visitor {
  public:
    // The map keeps the manager's own pointers, so a setValue made through it changes what the
    // next answer shows. If two settings shared an id, the later one would replace the earlier.
    void visit(const ParamPtr& param) override { byId[param->getId()] = param; }
    std::map<std::string, ParamPtr> byId;
};

TEST_F(WebAnswers, SettingsOfTheComponentsBeingInstalled) {
    LoadedMirror mirror(kMirror, {});
    sendComponentParams(protocol_, &mirror.run.params);
    EXPECT_EQ(expected("get_components_settings_none"), printed(protocol_))
        << "nothing is being installed";

    // The request is what brings the component's settings into the answer; before it the same call
    // gave the document without any.
    mirror.component("base")->setRequest(REQ_INSTALL);
    SettingsById settings;
    mirror.run.params.accept(settings, ParamPtr(), ParamManager::ALL);
    // An ASSERT, because the checks below mean nothing unless a password is really stored.
    ASSERT_TRUE(settings.byId.at("admin_password")->setValue("correct-horse-battery"));
    // The refused port is tried before the answer is made, so the stored document also covers how
    // a refused value is shown.
    EXPECT_FALSE(settings.byId.at("panel_port")->setValue("80"));
    protocol_.newAnswer();
    sendComponentParams(protocol_, &mirror.run.params);
    const std::string answer = printed(protocol_);
    EXPECT_EQ(expected("get_components_settings"), answer);
    EXPECT_EQ(std::string::npos, answer.find("correct-horse-battery"));

    BackendProtocol::ComponentParams values;
    // The placeholder coming back for a password means that the user left it alone.
    // keepUnchangedSecrets() removes such an entry, so it cannot overwrite the stored password;
    // the same text in the hostname is an ordinary value and stays.
    values["vexon"]["admin_password"] = BackendProtocol::kPasswordPlaceholder;
    values["vexon"]["hostname"] = BackendProtocol::kPasswordPlaceholder;
    keepUnchangedSecrets(values, mirror.run.params);
    // Looked up with count(), because operator[] would itself create the entry whose absence is
    // checked.
    EXPECT_EQ(0u, values["vexon"].count("admin_password")) << "the stored password stays";
    EXPECT_EQ(1u, values["vexon"].count("hostname")) << "not a secret";
    // A new password replaces the stored one.
    values["vexon"]["admin_password"] = "new-horse-battery";
    keepUnchangedSecrets(values, mirror.run.params);
    EXPECT_EQ("new-horse-battery", values["vexon"]["admin_password"]);
}

TEST_F(WebAnswers, ARefusedPasswordIsNeverSentBack) {
    LoadedMirror mirror(kMirror, {});
    mirror.component("base")->setRequest(REQ_INSTALL);
    SettingsById settings;
    mirror.run.params.accept(settings, ParamPtr(), ParamManager::ALL);
    // The order matters: the first pass runs with no password stored, the second with a good one
    // stored beforehand. In both, the refused text must stay out of the answer, and in the second
    // the stored one must too.
    for (const bool stored : {false, true}) {
        if (stored) {
            ASSERT_TRUE(settings.byId.at("admin_password")->setValue("correct-horse-battery"));
        }
        EXPECT_FALSE(settings.byId.at("admin_password")->setValue("short-pw")) << "too short";
        protocol_.newAnswer();
        sendComponentParams(protocol_, &mirror.run.params);
        const std::string answer = printed(protocol_);
        EXPECT_EQ(std::string::npos, answer.find("short-pw")) << answer;
        EXPECT_EQ(std::string::npos, answer.find("correct-horse-battery")) << answer;
        // The value must be empty in both passes, so the answer carries neither the refused nor
        // the stored password.
        EXPECT_NE(std::string::npos,
                  answer.find("<setting id=\"admin_password\" type=\"password\" value=\"\">"))
            << answer;
    }
}

TEST_F(WebAnswers, WithoutSettingsManagerTheAnswerIsAnInternalError) {
    // The settings answer treats a null manager as the component answers treat a null tree: it
    // throws.
    EXPECT_THROW(sendComponentParams(protocol_, nullptr), error);
}

}  // namespace
