// The web backend's command loop over the real transport, with the sample
// mirror's catalogue and tree behind a stand-in session and a stand-in page
// server: the wizard's sequence, the refusals while an installation runs,
// and the self-upgrade.
#include "installer/web/WebBackend.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <tinyxml.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/base/CustomerFeedback.h"
#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/progress/Progress.h"
#include "common/progress/ProgressShm.h"
#include "common/text/tinybind.h"
#include "common/transport/MessageFrame.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/downloads/SelfUpgrade.h"
#include "tests/httpd/RawClient.h"
#include "tests/installer/loader/LoadedMirror.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/Rerun.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"

// The names of this file are its own when it is compiled merged with others.
namespace web_backend_test {
namespace {

const std::string kMirror = SAMPLE_MIRROR_DIR;

/// A gate that a background step waits at until the test opens it.
class Gate {
  public:
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

/// The sample mirror's objects behind the session interface; the steps that
/// change the system only record that they ran.
class StandInSession : public WizardSession {
  public:
    explicit StandInSession(const std::string& mirror) : mirror_(mirror) {}

    BuildManager* catalogue() override { return loaded_ ? &loaded_->catalogue : nullptr; }
    ComponentManager* tree() override {
        return loaded_ && built_ ? &loaded_->run.components : nullptr;
    }
    ParamManager* settings() override { return loaded_ && built_ ? &loaded_->run.params : nullptr; }
    bool catalogueComplete() override { return loaded_ != nullptr; }
    void dropTree() override { built_ = false; }
    void dropAll(bool) override {
        built_ = false;
        loaded_.reset();
    }
    void readCatalogue(const std::string& source, const std::string&) override {
        reads.push_back(source);
        if (needSelfUpgrade) throw SelfUpgrade::NeedSelfUpgrade();
        if (catalogueUnreadable) {
            error e = error::user();
            e << "The catalogue of the mirror cannot be read";
            throw e;
        }
        if (!loaded_) loaded_.reset(new LoadedMirror(mirror_, {}));
    }
    void keepOnlySystemPackages() override {}
    Compatibility checkCompatibility() override { return Compatibility(); }
    std::string loadBuilds() override {
        if (buildsFail) {
            error e = error::user();
            e << "The build files cannot be read";
            throw e;
        }
        built_ = true;
        return "apt's sources list has problems";
    }
    bool applyPreset(const std::vector<BackendProtocol::ProductSelection>&,
                     std::vector<std::string>&) override {
        ++presetsApplied;
        return true;  // the operator picks the components
    }
    void followSelection() override {}
    Selection selectComponents(const std::vector<BackendProtocol::ComponentSelection>& selection,
                               ComponentsChangeset&) override {
        selected = selection;
        return selectionOutcome;
    }
    bool anythingSelected() override { return anySelected; }
    bool examine() override {
        if (examinationFails) {
            error e = error::user();
            e << "The examination could not run";
            throw e;
        }
        return !examinationAsks;
    }
    std::vector<ComponentsExamine::Result> examineResults() override { return {}; }
    int prepareSettings() override { return 1; }
    bool takeOperatorSettings(const BackendProtocol::ComponentParams& values) override {
        ++settingsTaken;
        if (settingsRefused) {
            error e = error::user();
            e << "The settings cannot be applied";
            throw e;
        }
        applied = values;
        return true;
    }
    InstallationThread::Job installationJob() override {
        return [this] {
            Log(Log::ERROR) << "Installing the sample product";
            Log(Log::ERROR) << "(Reading database ... 5%\r(Reading database ... 100%\r"
                               "(Reading database ... 6 files and directories currently "
                               "installed.)";
            if (reratesReleases) {
                // What rating the releases again after the package step
                // leaves while it runs.
                for (const BuildManager::release_ptr& release : catalogue()->getReleases(true))
                    if (release->selected) release->update_mode = Release::MODE_NOT_CALCULATED;
                rerating.open();
            }
            installing.wait();
            std::vector<std::string> environment;
            for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
            childEnvironment = environment;
            if (installationFails) throw error::packages() << "apt broke";
            Log(Log::ERROR) << "Installation finished";
        };
    }
    std::vector<unsigned char> download(const std::string&) override { return {'P', 'N', 'G'}; }

    bool needSelfUpgrade = false;
    bool installationFails = false;
    /// The job rates the selected releases again, and waits half way.
    bool reratesReleases = false;
    Gate rerating;
    bool catalogueUnreadable = false;
    Selection selectionOutcome = Selection::APPLIED;
    bool examinationFails = false;
    bool buildsFail = false;
    bool settingsRefused = false;
    int settingsTaken = 0;
    int presetsApplied = 0;
    /// The examination's results wait for the operator on the examine page.
    bool examinationAsks = false;
    bool anySelected = true;
    std::vector<std::string> reads;
    std::vector<BackendProtocol::ComponentSelection> selected;
    BackendProtocol::ComponentParams applied;
    Gate installing;
    std::vector<std::string> childEnvironment;

  private:
    std::string mirror_;
    std::unique_ptr<LoadedMirror> loaded_;
    bool built_ = false;
};

/// With DECKWRIGHT_RECORD_TRAFFIC naming a folder, each framed message of
/// the exchanges is written there as a file of its own, numbered in order
/// ("007-answer-get_components_list"): the seed corpus of the backend
/// protocol's fuzz target is the traffic of the wizard's walk, recorded so.
void recordMessage(const std::string& framed, const char* kind, const std::string& request) {
    const char* folder = std::getenv("DECKWRIGHT_RECORD_TRAFFIC");
    if (!folder) return;
    static int count = 0;
    const std::size_t name = request.find("value=\"") + 7;
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++count);
    std::ofstream(std::string(folder) + "/" + number + "-" + kind + "-" +
                  request.substr(name, request.find('"', name) - name))
        << framed;
}

/// One exchange as the page server makes it; "" when the backend closed the
/// connection without an answer.
std::string exchange(const std::string& socket, const std::string& request) {
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    // The backend may still be binding its socket; the limit only keeps a
    // broken backend from hanging the test.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::connect(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (std::chrono::steady_clock::now() > limit)
            return "no backend: " + std::string(std::strerror(errno));
        std::this_thread::yield();
    }
    const std::string framed = frame_message(request);
    recordMessage(framed, "request", request);
    if (::write(fd.get(), framed.data(), framed.size()) != static_cast<ssize_t>(framed.size()))
        return "write failed";
    ::shutdown(fd.get(), SHUT_WR);
    // A backend that blocks (on its installation, say) fails the test here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string answer;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched{fd.get(), POLLIN, 0};
        if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) == 0)
            return "no answer within 60 seconds to " + request;
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got <= 0) break;
        answer.append(buffer, got);
    }
    recordMessage(answer, "answer", request);
    return frame_payload(answer);
}

std::string command(const std::string& name, const std::string& body = "",
                    const std::string& attributes = "") {
    return "<request><command value=\"" + name + "\"" + attributes + "/>" + body + "</request>";
}

/// The answer's status; the answer itself when it is no answer document.
std::string status_of(const std::string& answer) {
    try {
        tinybind::Document document(tinybind::from_text, answer);
        return tinybind::get_attribute_or_empty(document.root("deckwright"), "status");
    } catch (const tinybind::err&) {
        return "not an answer: '" + answer + "'";
    }
}

class WebBackendTest : public ::testing::Test, protected PrivateRunTest {
  protected:
    explicit WebBackendTest(const std::string& mirror = kMirror)
        : session_(mirror), secret_("WEB_SECRET", "abcdefghijklmnopqrstuvwxyzab") {
        settings_.source_url = mirror + "/";
        settings_.target_path = dir_.path();
        settings_.default_mirror = "https://vexon.example/mirror/";
        settings_.transport.socket_path = dir_.path() + "/webui/socket";
        settings_.server.startup_check = std::chrono::seconds(30);
    }
    ~WebBackendTest() override {
        if (!loop_.joinable()) return;
        // Whatever the test left waiting goes on, and the loop is asked to
        // end until it has (a self-upgrade answers every command itself).
        upgrade_.open();
        session_.installing.open();
        while (!done_) {
            exchange(socket(), command("exit"));
            std::this_thread::yield();
        }
        loop_.join();
    }

    void start() {
        loop_ = std::thread([this] {
            WebBackend backend(settings_, session_, page_server_, downloads_, runner_);
            backend.setSelfUpgrade([this](const std::string&) { upgrade_.wait(); },
                                   [this](const std::string& source, const std::string&) {
                                       restarted_ = source;
                                       throw std::runtime_error("restarted");
                                   });
            try {
                backend.run();
                ended_ = "exit";
            } catch (const std::runtime_error& e) {
                ended_ = e.what();
            } catch (const error& e) {
                ended_ = "error: " + e.message();
            } catch (const Progress::Interrupted&) {
                ended_ = "interrupted";
            } catch (const WebUiTransport::timeout&) {
                ended_ = "timeout";
            }
            done_ = true;
        });
    }
    std::string socket() const { return settings_.transport.socket_path; }
    std::string ask(const std::string& name, const std::string& body = "",
                    const std::string& attributes = "") {
        return exchange(socket(), command(name, body, attributes));
    }

    StandInSession session_;
    ScopedVariable secret_;
    /// Runs in the page server's process: says it started and waits.
    std::function<int(const std::function<void()>&)> page_server_ =
        [](const std::function<void()>& ready) -> int {
        ready();
        for (;;) ::pause();
    };
    DownloadSettings downloads_;
    RecordingCommandRunner runner_;
    WebBackend::Settings settings_;
    Gate upgrade_;
    std::thread loop_;
    std::string ended_;
    std::string restarted_;
    std::atomic<bool> done_{false};
};

TEST_F(WebBackendTest, TheWizardFromTheReleasesToTheFinishedInstallation) {
    REQUIRE_PRIVATE_IPC();
    start();
    const std::string releases = ask("get_releases_list", "", " session_id=\"browser-session-1\"");
    EXPECT_EQ("warning", status_of(releases)) << releases;  // the repositories warning comes along
    EXPECT_NE(std::string::npos, releases.find("<release id=\"vexon-18.0\"")) << releases;
    EXPECT_NE(std::string::npos,
              releases.find("<warning>apt&apos;s sources list has problems</warning>"));
    EXPECT_EQ(nullptr, std::getenv("WEB_SECRET")) << "the secret left the environment";
    EXPECT_EQ("***", redact_secrets("abcdefghijklmnopqrstuvwxyzab")) << "and is masked";

    EXPECT_EQ("ok", status_of(ask("product_selection",
                                  "<products><product id=\"vexon\" release_id=\"vexon-18.0\" "
                                  "installation_type=\"\"/></products>")));
    EXPECT_NE(std::string::npos, ask("get_current_page").find("<page id=\"installation-types\""));
    const std::string tree = ask("get_components_list");
    EXPECT_NE(std::string::npos, tree.find("<component id=\"base\"")) << tree;

    EXPECT_EQ("ok",
              status_of(ask("component_selection",
                            "<products><product id=\"vexon\"><components>"
                            "<component id=\"base\" state=\"install\"/></components></product>"
                            "</products>")));
    ASSERT_EQ(1u, session_.selected.size());
    EXPECT_EQ(std::vector<std::string>{"base"}, session_.selected[0].install);
    EXPECT_NE(std::string::npos, ask("get_current_page").find("<page id=\"params\""));

    EXPECT_EQ("ok", status_of(ask("set_component_params",
                                  "<products><product id=\"vexon\"><settings>"
                                  "<setting id=\"hostname\" value=\"panel.example\"/></settings>"
                                  "</product></products>")));
    EXPECT_EQ("panel.example", session_.applied["vexon"]["hostname"]);
    EXPECT_NE(std::string::npos, ask("get_current_page").find("<page id=\"installation\""));

    // While the installation runs. A reload of the home page neither waits
    // for the installation nor takes its objects away.
    EXPECT_NE(std::string::npos, ask("clear").find("status=\"bad_page\""));
    const std::string reload = ask("get_releases_list", "", " session_id=\"browser-session-1\"");
    EXPECT_NE(std::string::npos, reload.find("status=\"bad_page\"")) << reload;
    EXPECT_NE(nullptr, session_.catalogue()) << "the installation's catalogue stays";
    EXPECT_NE(std::string::npos, ask("get_current_page").find("<page id=\"installation\""));
    for (const char* refused : {"set_locale", "product_selection", "installation_type_selection",
                                "set_preferences", "component_selection", "set_component_params"}) {
        const std::string answer = ask(refused, "<locale name=\"de_DE\"/>");
        EXPECT_NE(std::string::npos, answer.find("background installation task in progress"))
            << refused << ": " << answer;
    }
    session_.installing.open();
    std::string console;
    std::string progress;
    for (int turn = 0; turn < 10000; ++turn) {
        progress = ask("get_progress_delta");
        if (progress.find("status=\"completed\"") != std::string::npos) break;
        tinybind::Document document(tinybind::from_text, progress);
        console += tinybind::get_text(tinybind::child_element(document.root(), "console"), true);
    }
    EXPECT_NE(std::string::npos, progress.find("status=\"completed\"")) << progress;
    EXPECT_NE(std::string::npos, console.find("Installing the sample product")) << console;
    EXPECT_NE(std::string::npos, console.find("Installation finished"))
        << "the last line comes before the answer that says completed: " << console;
    // A line rewritten in place comes as its last piece.
    EXPECT_NE(std::string::npos, console.find("(Reading database ... 6 files and directories "
                                              "currently installed.)<br>\\n"))
        << console;
    EXPECT_EQ(console.find("(Reading database"), console.rfind("(Reading database")) << console;
    for (const std::string& variable : session_.childEnvironment) {
        EXPECT_NE(0u, variable.find("WEB_SECRET=")) << "the installation's commands see the secret";
        EXPECT_NE(0u, variable.find("DW_WEB_UI_SESSION_ID=")) << variable;
    }
    EXPECT_EQ("", ask("exit")) << "exit is never answered";
    loop_.join();
    EXPECT_EQ("exit", ended_);
}

const char kVexonChosen[] =
    "<products><product id=\"vexon\" release_id=\"vexon-18.0\" installation_type=\"\"/>"
    "</products>";
const char kBaseChosen[] =
    "<products><product id=\"vexon\"><components><component id=\"base\" state=\"install\"/>"
    "</components></product></products>";

// A selection that chooses nothing is refused with its reason, and the
// wizard goes on from the components page: nothing is frozen.
TEST_F(WebBackendTest, ASelectionOfNothingIsRefusedWithItsReason) {
    REQUIRE_PRIVATE_IPC();
    start();
    ask("get_releases_list");
    ask("product_selection", kVexonChosen);
    ask("get_components_list");
    session_.selectionOutcome = WizardSession::Selection::NOTHING_CHOSEN;
    const std::string refused = ask("component_selection", kBaseChosen);
    EXPECT_EQ("error", status_of(refused)) << refused;
    EXPECT_NE(std::string::npos, refused.find(Messages().get("components_atleast_one"))) << refused;
    EXPECT_NE(std::string::npos, ask("get_current_page").find("<page id=\"components\""));
    const std::string tree = ask("get_components_list");
    EXPECT_NE(std::string::npos, tree.find("<component id=\"base\"")) << tree;

    session_.selectionOutcome = WizardSession::Selection::APPLIED;
    EXPECT_EQ("ok", status_of(ask("component_selection", kBaseChosen)));
    EXPECT_NE(std::string::npos, ask("get_current_page").find("<page id=\"params\""));
}

// A failed step keeps its text for the pages after it, but the summary still
// lists the catalogue's products, and a new choice of products starts the
// sequence again.
TEST_F(WebBackendTest, AfterAFailedStepTheSummaryKeepsTheCatalogue) {
    REQUIRE_PRIVATE_IPC();
    start();
    ask("get_releases_list");
    ask("product_selection", kVexonChosen);
    ask("get_components_list");
    session_.examinationFails = true;
    const std::string failed = ask("component_selection", kBaseChosen);
    EXPECT_NE(std::string::npos, failed.find("The examination could not run")) << failed;
    EXPECT_NE(std::string::npos, ask("get_components_list").find("The examination could not run"))
        << "the failure stays with the pages after it";

    const std::string summary = ask("get_releases_list");
    EXPECT_NE(std::string::npos, summary.find("<release id=\"vexon-18.0\"")) << summary;

    session_.examinationFails = false;
    EXPECT_EQ("ok", status_of(ask("product_selection", kVexonChosen)));
    EXPECT_NE(std::string::npos, ask("get_current_page").find("<page id=\"installation-types\""));
    const std::string tree = ask("get_components_list");
    EXPECT_NE(std::string::npos, tree.find("<component id=\"base\"")) << tree;
    EXPECT_EQ("ok", status_of(ask("component_selection", kBaseChosen)));
    EXPECT_NE(std::string::npos, ask("get_current_page").find("<page id=\"params\""));
}

// While the catalogue is unread, each command that needs it answers with
// the reason it could not be read; once it can be read, they go on.
TEST_F(WebBackendTest, CommandsThatNeedTheCatalogueAnswerWhyItIsUnread) {
    REQUIRE_PRIVATE_IPC();
    session_.catalogueUnreadable = true;
    settings_.catalogue_pause = std::chrono::milliseconds(0);
    start();
    const struct {
        const char* command;
        const char* body;
        const char* readable;  ///< the status once the catalogue is read
    } cases[] = {
        {"get_releases_list", "", "warning"},
        {"product_selection", kVexonChosen, "ok"},
        {"installation_type_selection", kVexonChosen, "ok"},
    };
    for (const auto& c : cases) {
        const std::string answer = ask(c.command, c.body);
        EXPECT_EQ("error", status_of(answer)) << c.command << ": " << answer;
        EXPECT_NE(std::string::npos, answer.find("The catalogue of the mirror cannot be read"))
            << c.command << ": " << answer;
    }
    session_.catalogueUnreadable = false;
    ask("ping");  // each turn tries to read an unread catalogue again
    for (const auto& c : cases) {
        const std::string answer = ask(c.command, c.body);
        EXPECT_EQ(c.readable, status_of(answer)) << c.command << ": " << answer;
    }
}

// A catalogue that cannot be read is not read again at every turn: each
// reading may take the downloads' rounds of retries, during which the pages
// got no answer and the browser was told, for as long as the fault lasted,
// that the installer was refreshing its data. Until the pause is over every
// page gets the failure, when the next reading comes (for the page to
// count down) and why the last one failed (for the page to say while the
// next runs); a source the command line gave is advised to be given anew
// there. A new proxy or source, or starting anew, reads the catalogue at
// once.
TEST_F(WebBackendTest, AnUnreadableCatalogueIsReadAgainOnlyAfterAPause) {
    REQUIRE_PRIVATE_IPC();
    session_.catalogueUnreadable = true;
    settings_.catalogue_pause = std::chrono::hours(1);
    start();
    for (int i = 0; i < 3; ++i) {
        const std::string answer = ask("get_releases_list");
        EXPECT_EQ("error", status_of(answer)) << answer;
        EXPECT_NE(std::string::npos, answer.find("The catalogue of the mirror cannot be read"))
            << answer;
        EXPECT_NE(std::string::npos,
                  answer.find(Messages().get("web_catalogue_restart_with_source")))
            << answer;
        EXPECT_EQ(std::string::npos, answer.find(Messages().get("web_catalogue_change_source")))
            << answer;
        // Rounded up from the five minutes' pause that is left.
        EXPECT_TRUE(answer.find("catalogue_retry_in=\"300\"") != std::string::npos ||
                    answer.find("catalogue_retry_in=\"299\"") != std::string::npos)
            << answer;
        EXPECT_NE(std::string::npos,
                  answer.find("catalogue_failure=\"The catalogue of the mirror cannot be read"))
            << answer;
    }
    EXPECT_EQ(1u, session_.reads.size());
    // A new proxy is read with at once.
    ask("set_preferences",
        "<preferences><proxy use=\"true\" host=\"proxy.example\" port=\"3128\"/></preferences>");
    EXPECT_EQ("error", status_of(ask("get_releases_list")));
    EXPECT_EQ(2u, session_.reads.size());
    session_.catalogueUnreadable = false;
    ask("clear");
    EXPECT_EQ("warning", status_of(ask("get_releases_list")));
    EXPECT_EQ(3u, session_.reads.size());
}

// A source the pages may change: the advice leads to the preferences page.
// Other errors carry no time of a next reading.
TEST_F(WebBackendTest, AnUnreadableCatalogueOfAChangeableSourceAdvisesThePreferences) {
    REQUIRE_PRIVATE_IPC();
    session_.catalogueUnreadable = true;
    settings_.source_from_options = false;
    settings_.catalogue_pause = std::chrono::hours(1);
    start();
    const std::string answer = ask("get_releases_list");
    EXPECT_NE(std::string::npos, answer.find(Messages().get("web_catalogue_change_source")))
        << answer;
    EXPECT_EQ(std::string::npos, answer.find(Messages().get("web_catalogue_restart_with_source")))
        << answer;
    const std::string refused = ask("no_such_command");
    EXPECT_EQ("error", status_of(refused)) << refused;
    EXPECT_EQ(std::string::npos, refused.find("catalogue_retry_in")) << refused;
}

TEST(CataloguePause, DoublesAfterEachFailureUpToFiveMinutes) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const struct {
        int failures;
        milliseconds first;
        milliseconds pause;
    } rows[] = {
        {1, seconds(5), seconds(5)},         {2, seconds(5), seconds(10)},
        {3, seconds(5), seconds(20)},        {7, seconds(5), seconds(300)},
        {1000, seconds(5), seconds(300)},    {1, seconds(600), seconds(300)},
        {3, milliseconds(0), milliseconds(0)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.pause.count(), WebBackend::cataloguePause(row.failures, row.first).count())
            << row.failures << " failures, first " << row.first.count() << " ms";
}

/// A copy of the sample mirror in copy whose vexon offers release 18.5
/// (version 18.5.0) beside 18.0, with build, its one <build> element.
std::string mirrorWithRelease185(const TempDir& copy, const std::string& build) {
    const std::string mirror = copy.path() + "/mirror";
    runCommand("rm -rf " + mirror + " && cp -r " + kMirror + " " + mirror);
    const std::string product = mirror + "/vexon/product.inf3";
    std::ifstream in(product);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.replace(text.find("</product>"), 10,
                 "  <release id=\"vexon-18.5\" name=\"Vexon 18.5\" codename=\"Ibis\" "
                 "version=\"18.5.0\" upgrade_allowed_from=\"17.0\" tags=\"release\">\n    " +
                     build + "\n  </release>\n</product>");
    std::ofstream(product) << text;
    return mirror;
}

/// The sample mirror with a second release of the product that is built for
/// AlmaLinux alone.
class ReleaseOfAnotherSystemTest : public WebBackendTest {
  protected:
    ReleaseOfAnotherSystemTest() : WebBackendTest(mirrorCopy()) {}

    static std::string mirrorCopy() {
        static TempDir copy;
        return mirrorWithRelease185(
            copy,
            "<build os_name=\"Linux\" os_vendor=\"AlmaLinux\" os_version=\"9\" "
            "os_arch=\"x86_64\" config=\"18.0/almalinux-9-x86_64.build.inf3\"/>");
    }
};

TEST_F(ReleaseOfAnotherSystemTest, TheReleasesListOffersOnlyReleasesBuiltForThisSystem) {
    // As the command line and the console do.
    start();
    const std::string releases = ask("get_releases_list", "", " session_id=\"browser-session-1\"");
    EXPECT_NE(std::string::npos, releases.find("<release id=\"vexon-18.0\"")) << releases;
    EXPECT_EQ(std::string::npos, releases.find("vexon-18.5")) << releases;
}

/// A release selection of the command line, and the release the wizard
/// selects for it: vexon-18.0, the session's own, where it selects none.
struct CommandLineRelease {
    const char* what;
    Options::ReleaseSelection selection;
    std::string selected;
};

void PrintTo(const CommandLineRelease& row, std::ostream* out) { *out << row.what; }

/// The sample mirror with a later release for this system: vexon-18.0 and
/// vexon-18.5, neither installed.
class CommandLineReleaseTest : public WebBackendTest,
                               public ::testing::WithParamInterface<CommandLineRelease> {
  protected:
    CommandLineReleaseTest() : WebBackendTest(mirrorCopy()) {}

    static std::string mirrorCopy() {
        static TempDir copy;
        return mirrorWithRelease185(
            copy,
            "<build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" "
            "os_arch=\"x86_64\" config=\"18.0/debian-12-x86_64.build.inf3\"/>");
    }
};

TEST_P(CommandLineReleaseTest, TheWizardStartsOnTheReleaseTheCommandLineNames) {
    settings_.start_page = "releases";
    settings_.command_line_releases = {GetParam().selection};
    start();
    const std::string releases = ask("get_releases_list", "", " session_id=\"browser-session-1\"");
    ASSERT_NE(std::string::npos, releases.find("vexon-18.5")) << releases;
    std::string selected;
    for (const std::string& id : session_.catalogue()->getSelectedReleaseIds()) selected += id;
    EXPECT_EQ(GetParam().selected, selected);
}

using Selection = Options::ReleaseSelection;
INSTANTIATE_TEST_SUITE_P(
    Kinds, CommandLineReleaseTest,
    ::testing::Values(
        CommandLineRelease{"a release by its id", Selection("vexon", "vexon-18.5"), "vexon-18.5"},
        CommandLineRelease{"an id the catalogue lacks", Selection("vexon", "vexon-99.0"),
                           "vexon-18.0"},
        CommandLineRelease{"the latest release", Selection("vexon", Selections::RELEASE_LATEST),
                           "vexon-18.5"},
        CommandLineRelease{"the current release of a product not installed",
                           Selection("vexon", Selections::RELEASE_CURRENT), "vexon-18.0"}));

TEST_F(WebBackendTest, CommandsTheLoopRefuses) {
    REQUIRE_PRIVATE_IPC();
    start();
    const struct {
        std::string request;
        const char* expected;
    } cases[] = {
        {command("dance"), "error_message=\"Unknown command &apos;dance&apos;&#x0A;\""},
        {"<request><command/></request>", "Unknown command &apos;&apos;"},
        {"<request/>", "error_class=\"user\""},
        {"<nonsense/>", "XML root node in request must have named"},
        {command("another_command"), "not implemented yet"},
        {command("get_progress"), "status=\"bad_page\""},
        {command("get_log", "", " size=\"abc\""), "status=\"bad_page\""},
        {command("component_selection", "<products/>"), "status=\"bad_page\""},
        {command("set_component_params", "<products/>"), "status=\"bad_page\""},
        {command("get_pre_examine"), "status=\"bad_page\""},
        {command("set_locale", "<locale name=\"xx_XX\"/>"), "Unsupported locale: xx_XX"},
        {command("set_preferences",
                 "<preferences><proxy use=\"true\" host=\"p\" port=\"99999\"/></preferences>"),
         "status=\"bad_values\""},
        {command("get_product_icon", "", " prod_id=\"vexon\" enabled=\"true\""),
         "A URL for a product icon is not defined."},
        {command("ping"), "status=\"ok\""},
    };
    for (const auto& c : cases) {
        const std::string answer = exchange(socket(), c.request);
        EXPECT_NE(std::string::npos, answer.find(c.expected)) << c.request << " -> " << answer;
    }
}

// The releases answer asks for the feedback choice while the operator has
// not made it; the choice sent with the products is stored at once.
TEST_F(WebBackendTest, TheFeedbackChoiceIsAskedUntilTheProductSelectionMakesIt) {
    REQUIRE_PRIVATE_IPC();
    const std::string folder = customer_feedback_folder();
    set_customer_feedback_folder(dir_.path() + "/feedback");
    start();
    const std::string undecided = ask("get_releases_list");
    EXPECT_NE(std::string::npos, undecided.find("customer_feedback_required=\"true\""))
        << undecided;
    ask("product_selection",
        "<products customer_feedback_enabled=\"false\"><product id=\"vexon\" "
        "release_id=\"vexon-18.0\" installation_type=\"\"/></products>");
    EXPECT_EQ(FEEDBACK_DISABLED, get_customer_feedback_state());
    const std::string decided = ask("get_releases_list");
    set_customer_feedback_folder(folder);
    EXPECT_EQ(std::string::npos, decided.find("customer_feedback_required")) << decided;
}

// A source the command line named (and not the default mirror) is locked:
// the preferences page shows it and cannot change it.
TEST_F(WebBackendTest, ASourceLockedByTheCommandLineStays) {
    REQUIRE_PRIVATE_IPC();
    settings_.source_from_options = true;
    start();
    const std::string shown = ask("get_preferences");
    EXPECT_NE(std::string::npos, shown.find("locked=\"true\"")) << shown;
    EXPECT_EQ("ok", status_of(ask("set_preferences",
                                  "<preferences><source type=\"mirror\"><mirror "
                                  "src=\"http://elsewhere.example/m/\"/><target path=\"" +
                                      dir_.path() + "\"/></source></preferences>")));
    const std::string after = ask("get_preferences");
    EXPECT_EQ(std::string::npos, after.find("elsewhere.example")) << after;
    ask("get_releases_list");
    ASSERT_FALSE(session_.reads.empty());
    for (const std::string& read : session_.reads)
        EXPECT_EQ(std::string::npos, read.find("elsewhere.example")) << read;
}

// The default mirror given on the command line is no choice of the operator
// that the preferences page must keep.
TEST_F(WebBackendTest, TheDefaultMirrorNamedOnTheCommandLineIsNotLocked) {
    REQUIRE_PRIVATE_IPC();
    settings_.source_from_options = true;
    settings_.source_url = settings_.default_mirror;
    start();
    const std::string shown = ask("get_preferences");
    EXPECT_EQ(std::string::npos, shown.find("locked=")) << shown;
}

/// The wizard's steps up to the settings page.
class WizardStepsTest : public WebBackendTest {
  protected:
    std::string selectBase() {
        ask("get_releases_list");
        ask("product_selection",
            "<products><product id=\"vexon\" release_id=\"vexon-18.0\" "
            "installation_type=\"\"/></products>");
        ask("get_components_list");
        return ask("component_selection",
                   "<products><product id=\"vexon\"><components><component "
                   "id=\"base\" state=\"install\"/></components></product></products>");
    }
};

TEST_F(WizardStepsTest, NothingToChangeIsSaidInsteadOfExamined) {
    REQUIRE_PRIVATE_IPC();
    session_.anySelected = false;
    start();
    const std::string answer = selectBase();
    EXPECT_EQ("error", status_of(answer)) << answer;
    EXPECT_EQ(std::string::npos, ask("get_current_page").find("<page id=\"params\""));
}

// The settings page shows a stored password as the placeholder; sent back
// unchanged, the password stays as it was.
TEST_F(WizardStepsTest, APasswordSentBackAsShownIsNoNewPassword) {
    REQUIRE_PRIVATE_IPC();
    start();
    ASSERT_EQ("ok", status_of(selectBase()));
    // The password the operator set before (the loop waits for the next request).
    struct StoredPassword : ParamManager::Visitor {
        void visit(const ParamPtr& param) override {
            if (param->getId() == "admin_password") stored = param->setValue("stored horse");
        }
        bool stored = false;
    } password;
    ASSERT_NE(nullptr, session_.settings());
    session_.settings()->accept(password, ParamPtr(), ParamManager::ALL);
    ASSERT_TRUE(password.stored);
    EXPECT_EQ("ok", status_of(ask("set_component_params",
                                  "<products><product id=\"vexon\"><settings>"
                                  "<setting id=\"hostname\" value=\"panel.example\"/>"
                                  "<setting id=\"admin_password\" value=\"" +
                                      std::string(BackendProtocol::kPasswordPlaceholder) +
                                      "\"/></settings></product></products>")));
    EXPECT_EQ("panel.example", session_.applied["vexon"]["hostname"]);
    EXPECT_EQ(0u, session_.applied["vexon"].count("admin_password"));
}

/// The wizard's walk to a page: the commands that lead there from the start,
/// with the bodies its pages send.
const char kHostnameGiven[] =
    "<products><product id=\"vexon\"><settings><setting id=\"hostname\" "
    "value=\"panel.example\"/></settings></product></products>";

struct WalkStep {
    const char* command;
    const char* body;
};

const std::map<std::string, std::vector<WalkStep>>& walks() {
    static const std::map<std::string, std::vector<WalkStep>> table = {
        {"summary", {{"get_releases_list", ""}}},
        {"installation-types", {{"get_releases_list", ""}, {"product_selection", kVexonChosen}}},
        {"components",
         {{"get_releases_list", ""},
          {"product_selection", kVexonChosen},
          {"installation_type_selection", kVexonChosen}}},
        {"examine",
         {{"get_releases_list", ""},
          {"product_selection", kVexonChosen},
          {"installation_type_selection", kVexonChosen},
          {"component_selection", kBaseChosen}}},
        {"params",
         {{"get_releases_list", ""},
          {"product_selection", kVexonChosen},
          {"installation_type_selection", kVexonChosen},
          {"component_selection", kBaseChosen}}},
        {"installation",
         {{"get_releases_list", ""},
          {"product_selection", kVexonChosen},
          {"installation_type_selection", kVexonChosen},
          {"component_selection", kBaseChosen},
          {"set_component_params", kHostnameGiven}}},
    };
    return table;
}

/// What each command's page sends with it, where it sends more than the command.
std::string body_of(const std::string& command) {
    static const std::map<std::string, std::string> bodies = {
        {"set_locale", "<locale name=\"en_US\"/>"},
        {"set_preferences", "<preferences/>"},
        {"product_selection", kVexonChosen},
        {"installation_type_selection", kVexonChosen},
        {"component_selection", kBaseChosen},
        {"set_pre_examine", "<examine ignore=\"true\"/>"},
        {"set_component_params", kHostnameGiven},
    };
    const auto body = bodies.find(command);
    return body == bodies.end() ? std::string() : body->second;
}

/// Sent from a row that names no page: a page in the middle of the walk,
/// from which a command that moves the wizard is seen to move it.
const char kAnyPage[] = "params";

}  // namespace
}  // namespace web_backend_test

// A row of the command's page columns as a failure names it.
void PrintTo(const WebBackend::PageFlow& row, std::ostream* out) {
    *out << row.command << " from '" << row.from << "' to '" << row.next << "'";
}

namespace web_backend_test {
namespace {

class PageFlowTest : public WebBackendTest,
                     public ::testing::WithParamInterface<WebBackend::PageFlow> {};

// Each command of the table, sent from its page after the walk there, leaves
// the wizard on the page its row names (or where it was).
TEST_P(PageFlowTest, EachCommandSentFromItsPageLeavesTheWizardOnItsNextPage) {
    REQUIRE_PRIVATE_IPC();
    const WebBackend::PageFlow& row = GetParam();
    const std::string from = row.from.empty() ? kAnyPage : row.from;
    const auto walk = walks().find(from);
    ASSERT_NE(walks().end(), walk) << "no walk to the page '" << from << "' of " << row.command;
    session_.examinationAsks = from == "examine";
    start();
    for (const WalkStep& step : walk->second) ask(step.command, step.body);
    ASSERT_NE(std::string::npos, ask("get_current_page").find("<page id=\"" + from + "\""))
        << "the walk to " << from;
    const std::string answer = ask(row.command, body_of(row.command));
    if (row.command == "exit") {
        EXPECT_EQ("", answer) << "exit is never answered";
        loop_.join();
        EXPECT_EQ("exit", ended_);
        return;
    }
    const std::string next = row.next.empty() ? from : row.next;
    const std::string page = ask("get_current_page");
    EXPECT_NE(std::string::npos, page.find("<page id=\"" + next + "\""))
        << row.command << " from " << from << ": " << answer << "\n" << page;
}

INSTANTIATE_TEST_SUITE_P(CommandTable, PageFlowTest, ::testing::ValuesIn(WebBackend::pageFlow()),
                         [](const ::testing::TestParamInfo<WebBackend::PageFlow>& info) {
                             return info.param.command;
                         });

// A step that failed freezes the wizard's sequence: a later command that
// sets off a step leaves it waiting, neither run nor moving the page.
TEST_F(WebBackendTest, NoStepRunsWhileAFailedStepStands) {
    REQUIRE_PRIVATE_IPC();
    session_.buildsFail = true;
    session_.settingsRefused = true;
    start();
    ask("get_releases_list");
    ask("product_selection", kVexonChosen);  // the builds fail to load
    ask("installation_type_selection", kVexonChosen);
    EXPECT_EQ(0, session_.presetsApplied) << "the preset waits while the builds' failure stands";
}

TEST_F(WebBackendTest, RefusedSettingsAreNotTakenAgainWhileTheirFailureStands) {
    REQUIRE_PRIVATE_IPC();
    session_.settingsRefused = true;
    start();
    for (const WalkStep& step : walks().at("params")) ask(step.command, step.body);
    EXPECT_EQ("error", status_of(ask("set_component_params", kHostnameGiven)));
    ask("set_component_params", kHostnameGiven);
    EXPECT_EQ(1, session_.settingsTaken);
    EXPECT_EQ(std::string::npos, ask("get_current_page").find("<page id=\"installation\""));
}

TEST_F(WebBackendTest, PreferencesNeverCarryTheProxyPassword) {
    REQUIRE_PRIVATE_IPC();
    const int level = Log::file_level;
    Log::file_level = Log::DEBUG;  // the requests themselves are logged too
    start();
    EXPECT_EQ("ok",
              status_of(ask("set_preferences",
                            "<preferences><proxy use=\"true\" host=\"proxy.example\" port=\"3128\">"
                            "<auth use=\"true\" user=\"joe\" password=\"s3cret-pass\"/></proxy>"
                            "</preferences>")));
    const std::string shown = ask("get_preferences");
    EXPECT_EQ(std::string::npos, shown.find("s3cret-pass")) << shown;
    EXPECT_NE(std::string::npos, shown.find("user=\"joe\"")) << shown;
    EXPECT_EQ("s3cret-pass", downloads_.proxy.password);
    EXPECT_EQ("proxy ***", redact_secrets("proxy s3cret-pass")) << "masked wherever it goes";
    // The page sends back what it was shown: the stored password stays.
    ask("set_preferences",
        "<preferences><proxy use=\"true\" host=\"proxy.example\" port=\"3128\">"
        "<auth use=\"true\" user=\"joe\" password=\"********\"/></proxy></preferences>");
    EXPECT_EQ("s3cret-pass", downloads_.proxy.password);
    EXPECT_EQ(std::string::npos, logText().find("s3cret-pass")) << "the log never shows it";
    Log::file_level = level;
}

/// Waits until holds() does, for a minute at most (the bound only keeps a
/// broken backend from hanging the test); whether it holds.
bool waitFor(const std::function<bool()>& holds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!holds() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return holds();
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A stop that cut no wait of the loop short (its signal was handled while the
// loop answered a request, or on the installation's thread) is seen at the
// loop's next wait all the same: the loop says at once, and once, that the
// program stops, and the installation's thread carries the stop out at its
// next step.
TEST_F(WebBackendTest, AStopThatCutNoWaitShortIsSeenOnceAndEndsTheInstallation) {
    if (!inRerun()) return expectRerunPasses();  // the stop state is the process's own
    REQUIRE_PRIVATE_IPC();
    start();
    for (const WalkStep& step : walks().at("installation")) ask(step.command, step.body);
    const std::string page = ask("get_current_page");
    ASSERT_NE(std::string::npos, page.find("<page id=\"installation\"")) << page;

    // What the handler records, with no system call of the loop cut short.
    Progress::request_stop(SIGTERM);
    const std::string stopped =
        "received termination signal and will stop working (signal number 15)";
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (logText().find(stopped) == std::string::npos && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(1u, occurrences(logText(), stopped)) << "the waiting loop missed the stop";
    for (int turn = 0; turn < 5; ++turn) ask("get_progress_delta");
    EXPECT_EQ(1u, occurrences(logText(), stopped)) << "the loop took the stop back from the job";

    session_.installing.open();
    // The answer before the backend returns is its last: finished, and not
    // successful. None comes after it.
    std::string last;
    for (int turn = 0; turn < 10000 && !done_; ++turn) {
        const std::string answer = ask("get_progress_delta");
        if (answer.find("<deckwright") != std::string::npos) last = answer;
    }
    loop_.join();
    EXPECT_EQ("interrupted", ended_);
    EXPECT_NE(std::string::npos, last.find("status=\"failed\"")) << last;
    EXPECT_EQ(std::string::npos, last.find("status=\"completed\"")) << last;
    const std::string log = logText();
    EXPECT_NE(std::string::npos, log.find("Background installation job was cancelled by user"))
        << log;
    EXPECT_EQ(2u, occurrences(log, stopped)) << "the job stops once more, by itself\n" << log;
}

// The progress answers tell the releases as they stood when the
// installation started: the installation rates them again meanwhile.
TEST_F(WebBackendTest, ProgressAnswersNeverReadTheReleasesTheInstallationRates) {
    REQUIRE_PRIVATE_IPC();
    session_.reratesReleases = true;
    start();
    for (const WalkStep& step : walks().at("installation")) ask(step.command, step.body);
    session_.rerating.wait();
    const std::string progress = ask("get_progress_delta");
    EXPECT_NE("error", status_of(progress)) << progress;
    EXPECT_NE(std::string::npos, progress.find("<product id=\"vexon\"")) << progress;
    session_.installing.open();
}

// A failed installation is told as failed by its last progress answer and
// in the status block, and ends nothing: the wizard goes on.
TEST_F(WebBackendTest, AFailedInstallationIsToldAsFailed) {
    REQUIRE_PRIVATE_IPC();
    session_.installationFails = true;
    start();
    for (const WalkStep& step : walks().at("installation")) ask(step.command, step.body);
    session_.installing.open();
    std::string answer;
    for (int turn = 0; turn < 10000; ++turn) {
        answer = ask("get_progress_delta");
        if (answer.find("status=\"failed\"") != std::string::npos ||
            answer.find("status=\"completed\"") != std::string::npos)
            break;
    }
    EXPECT_NE(std::string::npos, answer.find("status=\"failed\"")) << answer;
    ProgressShm shm;
    EXPECT_EQ(1, shm.block()->failed);
    EXPECT_EQ(0u, std::string(shm.block()->error).find("apt broke")) << shm.block()->error;
    EXPECT_FALSE(done_);
}

// A stop after the installation has ended, its final status not yet asked
// for (the browser went away): the wizard ends at once, and the status goes
// on telling the installation's own outcome.
TEST_F(WebBackendTest, AStopAfterTheInstallationEndedEndsTheWizardAndKeepsItsOutcome) {
    if (!inRerun()) return expectRerunPasses();  // the stop state is the process's own
    REQUIRE_PRIVATE_IPC();
    start();
    for (const WalkStep& step : walks().at("installation")) ask(step.command, step.body);
    session_.installing.open();
    // The job has ended once it has recorded its outcome.
    const auto finished = [] {
        ProgressShm shm;
        return shm.block()->finished != 0;
    };
    ASSERT_TRUE(waitFor(finished)) << logText();

    Progress::request_stop(SIGINT);
    ASSERT_TRUE(waitFor([&] { return done_.load(); }))
        << "the stop was handed to a job that had ended\n" << logText();
    loop_.join();
    EXPECT_EQ("interrupted", ended_);
    ProgressShm shm;
    EXPECT_EQ(0, shm.block()->failed) << shm.block()->error;
}

// A stop handed to the installation ends it; the wizard serves on so that
// the browser gets the outcome. When no browser comes for it, a second stop
// after the installation has ended ends the wizard, and the status goes on
// telling the installation's stop.
TEST_F(WebBackendTest, ASecondStopAfterTheStoppedInstallationEndedEndsTheWizard) {
    if (!inRerun()) return expectRerunPasses();  // the stop state is the process's own
    REQUIRE_PRIVATE_IPC();
    start();
    for (const WalkStep& step : walks().at("installation")) ask(step.command, step.body);
    Progress::request_stop(SIGTERM);
    const std::string stopped = "received termination signal and will stop working";
    waitFor([&] { return logText().find(stopped) != std::string::npos; });
    ASSERT_EQ(1u, occurrences(logText(), stopped)) << "the waiting loop missed the stop";
    session_.installing.open();
    const std::string cancelled = "Background installation job was cancelled by user";
    ASSERT_TRUE(waitFor([&] { return logText().find(cancelled) != std::string::npos; }))
        << logText();
    EXPECT_FALSE(done_) << "the wizard ended before the browser had the outcome";

    Progress::request_stop(SIGINT);
    ASSERT_TRUE(waitFor([&] { return done_.load(); }))
        << "the second stop was left to the ended installation\n" << logText();
    loop_.join();
    EXPECT_EQ("interrupted", ended_);
    ProgressShm shm;
    EXPECT_EQ(1, shm.block()->failed);
    EXPECT_EQ(0u, std::string(shm.block()->error).find(Messages().get("user_canceled")))
        << shm.block()->error;
}

/// The lines of a text file.
std::vector<std::string> lines_of(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

/// The backend with page servers that note, each in a line, their process
/// and what they were given to let a browser in.
class PageServerStartsTest : public WebBackendTest {
  protected:
    PageServerStartsTest() {
        const std::string starts = starts_;
        page_server_ = [starts](const std::function<void()>& ready) -> int {
            const char* secret = std::getenv("WEB_SECRET");
            const char* session = std::getenv("DW_WEB_UI_SESSION_ID");
            std::ofstream(starts, std::ios::app)
                << ::getpid() << " secret=" << (secret ? secret : "(none)")
                << " session=" << (session ? session : "(none)") << std::endl;
            ready();
            for (;;) ::pause();
        };
    }
    /// What the page servers started so far were given, one line each.
    std::vector<std::string> starts() const {
        std::vector<std::string> given;
        for (const std::string& line : lines_of(starts_))
            given.push_back(line.substr(line.find(' ') + 1));
        return given;
    }
    /// Kills the running page server and waits until the loop has started
    /// another (it does so while it waits for requests).
    void killPageServer() {
        const std::vector<std::string> lines = lines_of(starts_);
        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(0, ::kill(std::stoi(lines.back()), SIGKILL));
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (lines_of(starts_).size() == lines.size() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    const std::string starts_ = dir_.path() + "/page-server-starts";
};

// The browser that used the secret link is told of it before the page
// server answers: a page server started again after this one died (killed
// before the browser loaded the summary, whose request would otherwise
// name the session) does not get the secret, so the link works no more.
TEST_F(PageServerStartsTest, ASecretUsedOnceIsGivenToNoPageServerStartedLater) {
    REQUIRE_PRIVATE_IPC();
    start();
    EXPECT_EQ("ok", status_of(ask("ping")));
    EXPECT_EQ(starts(),
              (std::vector<std::string>{"secret=abcdefghijklmnopqrstuvwxyzab session=(none)"}));
    EXPECT_EQ("ok", status_of(ask("secret_used")));
    killPageServer();
    EXPECT_EQ(starts(),
              (std::vector<std::string>{"secret=abcdefghijklmnopqrstuvwxyzab session=(none)",
                                        "secret=(none) session=(none)"}));
    EXPECT_EQ("ok", status_of(ask("ping")));
}

// Once a browser's session is named (the summary's request names it), a
// page server started again gets the session back and not the secret.
TEST_F(PageServerStartsTest, APageServerStartedAgainGetsTheBrowsersSessionAndNotTheSecret) {
    REQUIRE_PRIVATE_IPC();
    start();
    ask("get_releases_list", "", " session_id=\"browser-session-7\"");
    killPageServer();
    const std::vector<std::string> given = starts();
    ASSERT_EQ(2u, given.size());
    EXPECT_EQ("secret=(none) session=browser-session-7", given[1]);
}

TEST_F(WebBackendTest, ASelfUpgradeAnswersPrepareAndThenRestarts) {
    REQUIRE_PRIVATE_IPC();
    session_.needSelfUpgrade = true;
    start();
    EXPECT_EQ("prepare_self_upgrade", status_of(ask("ping")));
    ask("get_releases_list", "", " session_id=\"browser-session-7\"");
    EXPECT_EQ("ok", status_of(ask("set_locale", "<locale name=\"en_US\"/>")))
        << "set_locale still works";
    upgrade_.open();
    std::string answer;
    for (int turn = 0; turn < 10000 && status_of(answer) != "start_self_upgrade"; ++turn)
        answer = ask("ping");
    EXPECT_EQ("start_self_upgrade", status_of(answer));
    loop_.join();
    EXPECT_EQ("restarted", ended_);
    EXPECT_EQ(kMirror + "/", restarted_);
    EXPECT_STREQ("abcdefghijklmnopqrstuvwxyzab", std::getenv("WEB_SECRET"))
        << "the restarted program gets the secret back";
    EXPECT_STREQ("browser-session-7", std::getenv("DW_WEB_UI_SESSION_ID"))
        << "and the browser's session";
    ::unsetenv("DW_WEB_UI_SESSION_ID");
    ::unsetenv("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE");
}

}  // namespace
}  // namespace web_backend_test
