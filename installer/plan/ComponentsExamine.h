#pragma once

#include <boost/shared_ptr.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "installer/components/ComponentManager.h"

class Build;
class CommandRunner;
class ExamineFolder;
class FileFetcher;
class Options;

/// Turns examination results into lines of the drivers' reports.
class ExamineResultFormatter {
  public:
    virtual ~ExamineResultFormatter() = default;
    /// The line without trailing white space, with two blanks in front.
    virtual std::string format(const std::string& line) const;
};

/// The examinations that the build files declare for the components about
/// to change, run before and after the installation. A script's exit code 0
/// says nothing; any other is a result (a warning), and 2 a failed one (an
/// important issue).
///
/// Scripts and launchers come from the mirror and run as root: each is
/// fetched through the product's file fetcher, copied into a folder of
/// root's own (ExamineFolder), checked against its digest where one is
/// given, and run from there. Every value put into the command line (the
/// paths and each placeholder's value) is shell-quoted, and the program's
/// own command line enters {ARGUMENTS} with its secrets masked.
class ComponentsExamine {
  public:
    /// One examination as collected: the declaration's fields, then where
    /// it comes from.
    struct Examination {
        std::string scope;
        std::string name;
        std::string script;
        std::string launcher;
        std::string options;
        std::string location;  ///< folder of the declaring build file, with a trailing "/"
        bool always = false;
        std::string context;  ///< the component's name, or the release's for a build's
        std::string from_version;
        std::string to_version;
        std::string os_name;
        std::string os_version;
        std::string os_arch;
        /// The script's MD5 digest (32 hexadecimal digits); empty: none given.
        std::string script_md5;

        /// The script's and the launcher's paths relative to the source.
        std::string scriptPath() const { return resolve(script); }
        std::string launcherPath() const { return resolve(launcher); }
        /// Same scope, name, paths, options and "always".
        bool sameAs(const Examination& other) const;

      private:
        std::string resolve(const std::string& path) const;
    };

    struct Result {
        std::string name;
        std::string output;        ///< the script's standard output
        std::string error_output;  ///< its standard error, or why it did not run
        bool failed = false;       ///< exit code 2
    };

    /// What the runs need of the program's run.
    struct Settings {
        CommandRunner* runner = nullptr;  ///< not owned
        /// Root's own folder the scripts are copied into and run from.
        std::string work_dir;
        /// The program's command line with its secrets masked
        /// (Options::getLoggedLaunchString).
        std::string launch_string;
        /// The program mode (Options::mode_t).
        int work_mode = 0;
        /// The running system, for the release's best build.
        Opsys system;

        /// The run's settings from its options: the command line as the log
        /// shows it (secrets masked) and the mode; the runner, folder and
        /// system are the caller's.
        static Settings fromOptions(const Options& options, CommandRunner* runner,
                                    const std::string& work_dir, const Opsys& system);
    };

    /// Collects the examinations of the tree as its requests stand. A null
    /// manager throws std::invalid_argument; fetcher (not owned) must
    /// outlive the object.
    ComponentsExamine(const ComponentManager* manager, FileFetcher* fetcher, Settings settings);

    /// Runs the pre-examinations once (only those marked "always" when
    /// only_always is set); true when there is no result to show.
    bool doPreExamine(bool only_always);
    /// The same for the post-examinations.
    bool doPostExamine(bool only_always);
    /// After a failed installation: the post-examinations marked "always",
    /// with {RC} 1; true when there is no result (or they ran already).
    bool doFailurePostExamine();

    static bool isAnyFailed(const std::vector<Result>& results);
    /// Each result's name and, line by line through the formatter, its
    /// error output; empty for no results.
    static std::string formatResults(const ExamineResultFormatter& formatter,
                                     const std::vector<Result>& results);

    /// Runs a list into results (emptied first): the run of the pre, post
    /// and failure runs with the value of {RC}.
    void runExaminations(const std::vector<Examination>& list, bool only_always, int rc,
                         std::vector<Result>& results) const;
    /// The options of an examination with each placeholder replaced by its
    /// value, shell-quoted.
    std::string substitutePlaceholders(const Examination& examination, int rc) const;

    std::vector<Examination> pre_examinations;
    std::vector<Examination> post_examinations;
    std::vector<Result> pre_results;
    std::vector<Result> post_results;

  private:
    class GetComponentForExamine;

    void setInstallationType(const ComponentManager* manager);
    void collect(const ComponentManager& manager);
    bool runOnce(const char* caller, const char* step, std::vector<Examination>& list,
                 bool only_always, int rc, std::vector<Result>& results, bool& done);
    /// Runs one examination; false when it has nothing to say (exit code 0).
    bool runOne(const Examination& examination, int rc, std::size_t slot, Result& result) const;
    /// Runs the command line (no standard input, standard error into a file
    /// of the folder); returns the exit code.
    int runCommand(const std::string& command, const ExamineFolder& folder, std::size_t slot,
                   Result& result) const;
    std::string presetText() const;
    std::string workModeText() const;

    FileFetcher* fetcher_;
    Settings settings_;
    bool pre_done_ = false;
    bool post_done_ = false;
    std::map<std::string, std::string> installation_types_;
};
