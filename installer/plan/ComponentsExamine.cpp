// The examinations of the selected components: their scripts copied into root's own folder,
// checked against their digest, run with every value quoted, and their results.
#include "installer/plan/ComponentsExamine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/CommandRunner.h"
#include "common/system/HostInfo.h"
#include "common/system/fileops.h"
#include "common/text/Md5.h"
#include "common/text/TextEscape.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/options/Options.h"
#include "installer/plan/ExamineFolder.h"

namespace {

// Runs the scripts declared for the components before and after an installation and gathers what
// they report. The three do... methods lead through runOnce, which lets a list run once, to
// runExaminations and from there to runOne for a single script. runOne fetches and copies the
// files, builds the quoted command line and hands it to runCommand, which collects both output
// streams and the exit code. The regular and the failure post-run share one result list and one
// done flag, so whichever runs first excludes the other. formatResults turns the gathered results
// into report text.
const char* const kBlanks = " \f\n\r\t\v";

/// Every occurrence of what replaced by with, left to right.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a value that contains the searched text is
    // not expanded again: "a" replaced by "aa" in "aba" gives "aabaa". The searched text must not
    // be empty, or the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

/// The file's text, and the file removed; empty when there is none.
std::string takeFile(const std::string& path) {
    // A file that cannot be opened leaves the text empty, and the failed removal is ignored, so a
    // command that produced no file needs no special case.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    return text.str();
}

/// A script whose digest the build file gives must have it.
void checkScriptDigest(const std::string& path, const std::string& md5) {
    if (md5.empty()) return;
    const std::string actual = get_file_md5(path);
    // The lengths are compared first because std::equal reads as many characters of md5 as actual
    // has. Only the given digest is lowered, so "AB" in the build file matches a computed "ab".
    // The cast keeps std::tolower defined for negative char values.
    if (actual.size() == md5.size() &&
        std::equal(actual.begin(), actual.end(), md5.begin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
        return;
    throw error::system() << format_message("err_mk5check", path, md5, actual);
}

// A null file gives an empty text. Appending by the count read keeps zero bytes and handles a last
// block shorter than the buffer; reading stops at the end or on an error.
std::string readAll(std::FILE* file) {
    std::string text;
    char buffer[4096];
    for (std::size_t got; file && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    return text;
}

}  // namespace

std::string ExamineResultFormatter::format(const std::string& line) const {
    // "warn \r" becomes "  warn"; a line of nothing but white space becomes just the two leading
    // blanks.
    const std::size_t end = line.find_last_not_of(kBlanks);
    return "  " + (end == std::string::npos ? std::string() : line.substr(0, end + 1));
}

ComponentsExamine::Settings ComponentsExamine::Settings::fromOptions(const Options& options,
                                                                     CommandRunner* runner,
                                                                     const std::string& work_dir,
                                                                     const Opsys& system) {
    Settings settings;
    settings.runner = runner;
    settings.work_dir = work_dir;
    // Scripts see the command line, never the secrets in it.
    settings.launch_string = options.getLoggedLaunchString();
    settings.work_mode = options.mode;
    settings.system = system;
    return settings;
}

std::string ComponentsExamine::Examination::resolve(const std::string& path) const {
    // A relative path is joined to the declaring folder: "a/" and "t.sh" give "a/t.sh". A leading
    // "/" means the root of the source, so "//x/t.sh" gives "x/t.sh" and "/" alone gives an empty
    // path. An empty path stays empty instead of turning into the folder.
    if (path.empty()) return path;
    if (path[0] != '/') return location + path;
    return path.substr(path.find_first_not_of('/') == std::string::npos
                           ? path.size()
                           : path.find_first_not_of('/'));
}

bool ComponentsExamine::Examination::sameAs(const Examination& other) const {
    // Compares the resolved paths, so "/t.sh" declared in two different folders is the same
    // script. Versions, system fields, context and digest are left out of the comparison.
    return scope == other.scope && name == other.name && launcherPath() == other.launcherPath() &&
           scriptPath() == other.scriptPath() && options == other.options && always == other.always;
}

ComponentsExamine::ComponentsExamine(const ComponentManager* manager, FileFetcher* fetcher,
                                     Settings settings)
    : fetcher_(fetcher), settings_(std::move(settings)) {
    // Must come first: it throws on a null manager, which the next line dereferences.
    setInstallationType(manager);
    collect(*manager);
}

void ComponentsExamine::setInstallationType(const ComponentManager* manager) {
    if (!manager)
        throw std::invalid_argument(std::string("setInstallationType") +
                                    ": Invalid argument 'componentManager'.");
    installation_types_ = manager->getChosenInstTypes();
}

bool ComponentsExamine::doPreExamine(bool only_always) {
    return runOnce("doPreExamine", "examine_presetup", pre_examinations, only_always, 0,
                   pre_results, pre_done_);
}

bool ComponentsExamine::doPostExamine(bool only_always) {
    return runOnce("doPostExamine", "examine_postsetup", post_examinations, only_always, 0,
                   post_results, post_done_);
}

bool ComponentsExamine::doFailurePostExamine() {
    // Tested here as well as in runOnce because the answer differs: after an earlier post-run this
    // returns true even if that run left results, where runOnce would return false.
    if (post_done_) {
        Log(Log::WARNING) << "ComponentsExamine::doFailurePostExamine: already has results";
        return true;
    }
    return runOnce("doFailurePostExamine", "examine_postsetup", post_examinations, true, 1,
                   post_results, post_done_);
}

bool ComponentsExamine::runOnce(const char* caller, const char* step,
                                std::vector<Examination>& list, bool only_always, int rc,
                                std::vector<Result>& results, bool& done) {
    // A repeated call starts no script and answers from the results of the first run.
    if (done) {
        Log(Log::WARNING) << "ComponentsExamine::" << caller << ": already has results";
        return results.empty();
    }
    // Returns without setting done, so a list that is filled later can still run.
    if (list.empty()) {
        Log(Log::WARNING) << "ComponentsExamine::" << caller << ": no components for examination";
        return true;
    }
    showProgressStep(step, Messages().get("examine_perform"));
    runExaminations(list, only_always, rc, results);
    // Set even when only_always skipped every entry, so a later call without that limit does not
    // run them. An exception that leaves runExaminations keeps it false.
    done = true;
    return results.empty();
}

bool ComponentsExamine::isAnyFailed(const std::vector<Result>& results) {
    for (const Result& result : results)
        if (result.failed) return true;
    return false;
}

std::string ComponentsExamine::formatResults(const ExamineResultFormatter& formatter,
                                             const std::vector<Result>& results) {
    std::string text;
    for (const Result& result : results) {
        text += result.name + "\n";
        std::size_t start = 0;
        // "a\nb\n" gives two lines, as the final line break opens no further one, while an empty
        // line in the middle is kept. A last line without a break runs to the end of the text.
        while (start < result.error_output.size()) {
            std::size_t end = result.error_output.find('\n', start);
            if (end == std::string::npos) end = result.error_output.size();
            text += formatter.format(result.error_output.substr(start, end - start)) + "\n";
            start = end + 1;
        }
    }
    return text;
}

std::string ComponentsExamine::presetText() const {
    std::string text;
    // The pairs come in the map's key order, separated by one blank, as in "base:full tools:min".
    for (const auto& chosen : installation_types_)
        text += (text.empty() ? "" : " ") + chosen.first + ":" + chosen.second;
    return text;
}

std::string ComponentsExamine::workModeText() const {
    switch (settings_.work_mode) {
        case 0:
            return "INTERACTIVE_CONSOLE";
        case 1:
            return "NON_INTERACTIVE";
        case 2:
            return "INTERACTIVE_WEB_UI";
        default:
            return std::to_string(settings_.work_mode);
    }
}

std::string ComponentsExamine::substitutePlaceholders(const Examination& e, int rc) const {
    // Each value is one shell word whatever it holds: blanks, quotes, "$" and
    // backquotes reach the script as they are.
    const std::pair<const char*, std::string> values[] = {
        {"{RC}", std::to_string(rc)},
        {"{FROM_RELEASE_VERSION}", e.from_version},
        {"{TO_RELEASE_VERSION}", e.to_version},
        {"{DW_HOME}", get_home_dir()},
        {"{OS_NAME}", e.os_name},
        {"{OS_VERSION}", e.os_version},
        {"{OS_ARCH}", e.os_arch},
        {"{PRESET}", presetText()},
        {"{WORK_MODE}", workModeText()},
        {"{ARGUMENTS}", settings_.launch_string},
    };
    std::string options = e.options;
    // {ARGUMENTS} stands last in the table, so placeholder text inside the command line is not
    // expanded. A placeholder may occur several times in the options, or not at all.
    for (const auto& value : values) replaceAll(options, value.first, shell_quote(value.second));
    return options;
}

void ComponentsExamine::runExaminations(const std::vector<Examination>& list, bool only_always,
                                        int rc, std::vector<Result>& results) const {
    results.clear();
    // The slot is the position in the whole list, skipped entries included, and keeps the file
    // names of the examinations apart: if only the third entry is marked "always", it runs with
    // slot 2.
    for (std::size_t slot = 0; slot < list.size(); ++slot) {
        const Examination& e = list[slot];
        if (only_always && !e.always) continue;
        Result result;
        if (runOne(e, rc, slot, result)) results.push_back(std::move(result));
    }
}

bool ComponentsExamine::runOne(const Examination& e, int rc, std::size_t slot,
                               Result& result) const {
    result = Result();
    result.name = e.name;
    // Until the copy exists, the base name stands in for it, so that the error text below can name
    // the script even when the folder or the fetch fails.
    std::string script_file = fileops::basename(e.scriptPath());
    try {
        const ExamineFolder folder(settings_.work_dir);
        const std::string tag = std::to_string(slot);
        script_file = folder.copyIn(fetcher_->getFile(e.scriptPath()), tag);
        // The digest is taken from the copy, which is the file that is run, and before any command
        // is started.
        checkScriptDigest(script_file, e.script_md5);
        std::string program = script_file;
        std::string arguments = substitutePlaceholders(e, rc);
        if (!e.launcher.empty()) {
            // The added "l" gives the launcher a tag of its own, apart from the script's. The
            // launcher then becomes the program, and the script its first argument, ahead of the
            // options.
            program = folder.copyIn(fetcher_->getFile(e.launcherPath()), tag + "l");
            arguments = shell_quote(script_file) + " " + arguments;
        }
        // Labels the copy for SELinux; where there is none the label cannot
        // matter, and the command is not started at all.
        if (selinux_enabled())
            settings_.runner->start("chcon system_u:object_r:bin_t:s0 " + shell_quote(program))
                ->close();
        const std::string command = shell_quote(program) + " " + arguments;
        const int code = runCommand(command, folder, slot, result);
        Log(Log::INFO) << "Examination executed [" << command << "] with code " << code
                       << "\n Output:\n"
                       << result.output << "\n Error:\n"
                       << result.error_output;
        result.failed = code == 2;
        // With code 0 the caller drops the result, so the script's output is found only in the log
        // entry above.
        return code != 0;
    } catch (const error& failure) {
        // The error may come after runCommand has stored some output. A script that could not be
        // run is reported as a warning, not as failed, and the remaining examinations still run.
        result.output.clear();
        result.failed = false;
        result.error_output =
            format_message("err_examine_launch_failed", script_file) + "\n" + failure.message();
        return true;
    }
}

int ComponentsExamine::runCommand(const std::string& command, const ExamineFolder& folder,
                                  std::size_t slot, Result& result) const {
    const std::string errors = folder.path() + "/" + std::to_string(slot) + "-stderr";
    // Standard input is empty, so a script that asks a question gets end of file instead of
    // waiting. With standard error going to a file, one stream is left to read, and a script that
    // writes much to both cannot stall on the unread one.
    std::unique_ptr<RunningCommand> running =
        settings_.runner->start(command + " </dev/null 2>" + shell_quote(errors));
    result.output = readAll(running->output());
    // Closed after the output has been read to its end and before the error file is taken, so that
    // the file is complete by then.
    const int code = running->close();
    result.error_output = takeFile(errors);
    return code;
}
