#pragma once

#include <boost/program_options/variables_map.hpp>
#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/system/ProxySettings.h"
#include "common/system/SourceUrl.h"
#include "installer/options/ArgumentWords.h"
#include "installer/options/Selections.h"

/// The configuration of a run.
///
/// Read once, by the run function (Options::read), from five sources in a
/// fixed order, each later one overriding the earlier: built-in defaults,
/// the rc file, the environment, the saved settings file (options.ini) and
/// the command line, read with the grammar the run function hands in. The
/// run function owns the object it gets and hands it to the mode it runs;
/// the driver reads its mode, the catalogue the tiers and selections given
/// (`given`; those of a command's selector words come apart, see
/// Selections), the sources the source, target, proxy and retry count, the
/// installer its switches, the web interface its certificate and browser
/// settings, the settings manager the per-product setting values, each
/// through what its driver gives it.
///
/// The parsers of the sources fill the object through the shared setters
/// below (setMode, setAction, setProductKind, setOption, setTiers...), which
/// refuse conflicting choices with "err_cmd_override". Beside the object
/// they also set the operating-system overrides (Opsys) and the switches of
/// RunSwitches.
///
/// Threads: read on the main thread before any other thread starts;
/// afterwards read from several threads and changed only by the main
/// thread (setWebUiDefaultPageOverride).
class Options {
  public:
    // The kinds of the selections, as the parsers and readers name them.
    typedef Selections::action_t action_t;
    typedef Selections::release_kind_t release_kind_t;
    typedef Selections::selection_kind_t selection_kind_t;
    typedef Selections::ReleaseSelection ReleaseSelection;
    typedef Selections::ProductSelection ProductSelection;
    typedef Selections::settings_t settings_t;

    /// What the run does.
    enum mode_t {
        MODE_CONSOLE = 0,         ///< console wizard (also when nothing is given)
        MODE_NONINTERACTIVE = 1,  ///< non-interactive run of `action`
        MODE_WEB = 2,             ///< web wizard
        MODE_SERVICE = 3,         ///< start the web wizard as a background service
        MODE_VERSION = 4,         ///< print the version line
        MODE_BINARY_VERSION = 5,  ///< print only this program's version number
        MODE_OPTIONS_HELP = 6,    ///< help of the legacy options
        MODE_COMMAND_HELP = 7,    ///< help of one command
        MODE_COMMAND_LIST = 8,    ///< list of commands
        MODE_QUERY_STATUS = 9,    ///< whether another instance holds the lock
        MODE_STOP = 10,           ///< stop a running instance
    };

    /// Which command of the command interface changes the system.
    enum command_kind_t {
        COMMAND_NONE = 0,  ///< legacy interface, or a command that changes nothing
        COMMAND_INSTALL = 1,
        COMMAND_UPDATE = 2,
        COMMAND_UPGRADE = 3,
        COMMAND_ADD_REMOVE = 4,
    };

    /// The product's package mirror, the default of `source`.
    static const char* const kDefaultSource;
    /// The id of the main product, for selections that name none.
    static const char* const kMainProductId;

    /// Fields, with the defaults of a fresh object.

    /// The selections the rc file, options.ini and the command line give:
    /// the action, releases, products, tiers, settings and selector words.
    /// The run's own selections start from these (see Selections).
    Selections given;
    mode_t mode = MODE_CONSOLE;
    command_kind_t commandKind = COMMAND_NONE;
    SourceUrl source;    ///< kDefaultSource
    std::string target;  ///< the home directory, "/", "quindarel"
    /// The failure flag's path on the system a run changes, the one place
    /// its writer and its readers (the status query too) take it from
    /// (tests move it); empty: its own place (CutJobFiles::kFlag).
    std::string failureFlag;
    /// The download proxy (empty host, port 3128). The password is registered
    /// as a secret by whoever sets it.
    ProxySettings proxy;
    bool truncateLog = false;
    bool separateLogs = false;
    int maxStoredSeparateLogs = 20;
    std::string notifyEmail;
    std::uint64_t verboseLevel = 0;  ///< detail of the command help
    bool strict = false;             ///< an unknown component named is an error
    bool debug = false;
    bool noDaemon = false;
    std::string webUiDefaultPage;  ///< the web wizard's start page override
    bool skipCleanup = false;
    bool disableSelfUpgrade = false;
    bool showHiddenComponents = false;
    std::string extCatalogUrl;  ///< empty: the build file's
    /// Run only the examinations marked "always" (rc key SKIP_EXAMINE):
    /// the examination flag the drivers hand to the component checks.
    bool skipComponentsCheck = false;
    bool forceRemovePackagesTree = false;
    bool showOptions = false;
    /// The console dialogs print blank lines instead of clearing the screen.
    bool noClearScreen = false;
    bool removeEverything = false;
    bool interactiveUninstall = false;
    std::string sslCert;  ///< the web wizard's certificate file
    std::string sslProtocols;
    std::string sslCiphers;
    std::string sslCipherServerPreference;
    bool withoutSsl = false;
    bool openBrowser = true;
    /// The web wizard's TCP port (rc key WEB_PORT), 1 to 65535.
    int webPort = 8447;
    int webProgressInfoConnectionTimeout = 30;  ///< "web_progress_info_connection_timeout"
    /// The reverse proxy in front of the web wizard whose "X-Forwarded-Proto"
    /// is believed (rc key WEB_TRUSTED_PROXY, a numeric address); empty: none.
    std::string webTrustedProxy;
    std::vector<std::string> removePackages;
    std::string feedbackProduct;
    std::string feedbackGroupId;
    bool interactionModeSet = false;
    int downloadRetryCount = 3;  ///< at least 1: no source can ask for endless retries
    bool skipGpgCheck = false;
    bool skipRepositoriesCheck = false;
    bool terminate = false;  ///< stop with SIGTERM instead of SIGHUP
    std::string command;     ///< command word; empty for the legacy interface
    std::vector<std::string> selectors;
    boost::program_options::variables_map variables;
    int helpWidth = 80;  ///< the terminal's width, 80 when unknown
    /// The installers only download the packages; no option sets it.
    bool downloadOnly = false;
    /// Package records come from this file and commands are only logged; no
    /// option sets it.
    std::string packageCacheFile;

    /// A reader of the command line, the last source of the options: the
    /// run function hands in its grammars (CommandLine in installer/driver),
    /// tests may stand in for them through the shared setters.
    typedef void (*CommandLineParser)(Options& options, int argc, char** argv);

    /// The defaults alone: no rc file, environment, options.ini or command line.
    Options();
    /// The defaults alone for a run started with words: what a run whose
    /// options could not be read reports its error with. Its launch string
    /// is that of the words.
    explicit Options(ArgumentWords words);
    /// Every source in order: defaults, rc file, environment, options.ini and
    /// the command line (argv[0] is the program), read by parser. Without a
    /// parser (null), a command line beyond argv[0] is an internal error: the
    /// operator's arguments are never silently ignored. Throws the first error
    /// of a source. The object keeps the words of argv as they are now.
    Options(int argc, char** argv, CommandLineParser parser = nullptr);

    /// Reads a run's options: every source, the command line being argv read
    /// by parser. Throws the first error of a source; the caller, which owns
    /// the object, then carries on with the defaults alone
    /// (Options(ArgumentWords)). The run function calls it once, before any
    /// thread starts; each call reads every source again into an object of
    /// its own.
    static Options read(int argc, char** argv, CommandLineParser parser);

    /// Makes an object the one instance() answers while the guard lives: the
    /// run function's, whose owner it stays. No code of the program asks for
    /// it there; the run function hands its object to the mode it runs.
    class InstanceScope {
      public:
        explicit InstanceScope(Options& options);
        ~InstanceScope();
        InstanceScope(const InstanceScope&) = delete;
        InstanceScope& operator=(const InstanceScope&) = delete;

      private:
        Options* previous_;
    };
    /// The run function's object (an internal error outside an InstanceScope).
    static Options& instance();

    /// The words the object was read from, or made for (none for Options()):
    /// unmasked, whatever the program did to its own argument words since.
    const std::vector<std::string>& arguments() const { return arguments_.words(); }

    // Questions of the other subsystems; none changes the object.

    /// An installation with XML output that goes to the background: the
    /// change action with RunSwitches::xml_output on and noDaemon off.
    bool isBackgroundInstall() const;
    /// Whether a run of these options with the selections can do without
    /// the extension catalogue.
    bool skipExtCatalog(const Selections& selections) const;
    /// Whether some release selection given names the product; logged at
    /// debug level.
    bool isProdIDSelected(const std::string& product_id) const;
    /// The release id of a RELEASE_ID selection; any other kind is an
    /// internal error.
    static const std::string& getReleaseText(const ReleaseSelection& selection);
    /// The command line that starts this program again: the words the
    /// object was read from, each shell-quoted (shell_quote) and followed by
    /// one blank, so that /bin/sh hands every byte of every argument over
    /// unchanged.
    std::string getLaunchString() const;
    /// getLaunchString() for the log and the console: the value of every
    /// proxy password option and of every set-option (given apart or after
    /// "=", also abbreviated) shows as "***", whatever its length or form,
    /// and the registered secrets are masked as well.
    std::string getLoggedLaunchString() const;
    /// The shell command that starts the web wizard in the background:
    /// getLaunchString() + "--web-interface --disable-browser".
    std::string getServiceModeCommand() const;
    /// Whether the web wizard is served over TLS: with the administrator's
    /// certificate, or with the program's own unless "--without-ssl".
    bool webUsesTls() const { return !sslCert.empty() || !withoutSsl; }
    /// Help of one command with "completion" asked for, and not in debug.
    bool isCompletionRequested() const;

    // The rc file, the environment and options.ini.

    /// Where the rc file is looked for, in order: the configuration directory
    /// (XDG_CONFIG_HOME, or the home directory's .config) and the home directory.
    static std::vector<std::string> getRcFileCandidates();
    /// The first candidate that exists and is no directory; empty when none.
    static std::string findRcFile();
    void readRcFile();
    void readEnvironment();
    void readOptionsIni();
    /// The saved settings file: the home directory + "/.deckwright/options.ini".
    static std::string optionsIniPath();
    /// One setting line of the rc grammar from in (see RcLine).
    static bool parseRcLine(std::istream& in, std::string& name, std::string& value);

    // The setters the parsers share.

    /// Sets the mode; any second non-zero mode conflicts ("err_cmd_override").
    void setMode(const std::string& option, mode_t mode);
    /// Sets the action and the non-interactive mode. A change with the
    /// package listing is a dry run (ACTION_PACKAGES), in either order; two
    /// other actions conflict, and so does a mode other than the
    /// non-interactive one chosen before (web wizard, service, queries...).
    void setAction(const std::string& option, action_t action);
    /// Sets the selection kind of a product; a second different kind conflicts.
    void setProductKind(const std::string& product_id, const std::string& option,
                        selection_kind_t kind);
    /// Appends a release selection; LATEST and CURRENT without a product id
    /// take the main product.
    void addReleaseSelection(release_kind_t kind, const std::string& product_id,
                             const std::string& release_id);
    /// Tiers from a comma list (runs of commas are one separator, nothing is
    /// trimmed; "" means none).
    void setTiers(const std::string& text);
    void setTierList(const std::vector<std::string>& tiers);
    /// Every release is shown: allVersions, no tiers.
    void disableTierFilter();
    /// One "name=value" setting of a product (empty id: the main product),
    /// in the rc line grammar with setting-id names. A text without a setting
    /// line stores the empty name with the empty value.
    void setOption(const std::string& product_id, const std::string& text);
    /// "textUI" (console wizard) or "webUI" (web wizard); refused after an
    /// action, as an action is refused after it.
    void setUserInteractionMode(const std::string& option, const std::string& value);
    /// The proxy port from a text (its leading number, 1 to 65535).
    void setProxyPort(const std::string& option, const std::string& text);
    /// The proxy password; registered as a secret before anything else.
    void setProxyPassword(const std::string& password);
    /// The download retry count from a whole number of at least 1; otherwise
    /// "err_retry_arg" naming the option.
    void setDownloadRetryCount(const std::string& option, const std::string& text);
    /// The address that receives the log: a plain mail address
    /// (is_plain_mail_address) or empty for none; anything else throws
    /// "err_param_invalid" naming the option (or rc key) and the value.
    void setNotifyEmail(const std::string& option, const std::string& address);
    /// Sets webUiDefaultPage and exports it as DW_WEB_UI_DEFAULT_PAGE_OVERRIDE.
    void setWebUiDefaultPageOverride(const std::string& page);

    // The final rules, once every source is read.

    /// With WEB_SECRET set and the tiers still the defaults: tiers "stable"
    /// and "release" only.
    void applyWebSecret();
    /// Refuses show-options without the component listing and an interactive
    /// uninstall without remove-everything; in web mode checks the named
    /// certificate file or makes the self-signed one.
    void checkConsistency();

  private:
    void setDefaults();
    void readSources(int argc, char** argv, CommandLineParser parser);
    [[noreturn]] static void conflict(const std::string& option, const std::string& earlier);
    void useWebCertificate();

    ArgumentWords arguments_;
    // The option (or command word) that last set each of these.
    std::string modeSetBy_;
    std::string actionSetBy_;
    std::string productKindSetBy_;
};
