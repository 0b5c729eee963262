// Where the program's log lies and its opening for a run, with the per-run log files beyond
// their keep count removed.
#include "installer/process/LogSetup.h"

#include <sys/stat.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "installer/options/Options.h"

namespace fs = boost::filesystem;

namespace driver {

const char* const kLogDirectory = "/var/log/vexon/install";
const char* const kLogFileName = "deckwright3.log";
const char* const kSeparateLogPrefix = "deckwright3_";

namespace {

/// The log folder, made with its parents when missing; only root reads it.
void prepareLogDirectory() {
    boost::system::error_code ec;
    if (!fs::is_directory(kLogDirectory, ec)) {
        if (!fs::create_directories(kLogDirectory, ec))
            throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
                << "Unable to create directory: " << kLogDirectory;
    }
    ::chmod(kLogDirectory, 0700);
}

/// The per-run file name of a start time; its fixed-width fields make the
/// names sort in time order.
std::string separateLogName(const std::time_t* start) {
    std::tm local{};
    localtime_r(start, &local);
    char name[4096];
    if (std::strftime(name, sizeof name, "deckwright3_%F_%H%M.log", &local) == 0)
        return kLogFileName;
    return name;
}

std::vector<fs::path> logsWithPrefix(const std::string& directory, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) found.push_back(entry.path());
    }
    return found;
}

}  // namespace

int cleanup_separate_logs(const std::string& directory, const std::string& prefix, unsigned keep) {
    boost::system::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        Log(Log::INFO)
            << "Cleanup of separated log files failed. Expected logs directory not found at: "
            << directory;
        return -1;
    }
    try {
        std::vector<fs::path> logs = logsWithPrefix(directory, prefix);
        // keep - 1 in 32 bits: keep 0 wraps around and so removes nothing.
        const std::uint32_t left = static_cast<std::uint32_t>(keep) - 1u;
        if (left >= logs.size()) return 0;
        std::sort(logs.begin(), logs.end(), std::greater<fs::path>());
        for (std::size_t i = left; i < logs.size(); ++i) {
            fs::remove(logs[i], ec);
            if (ec)
                Log(Log::INFO) << "Can't remove log file '" << logs[i].string()
                               << "': " << ec.message();
        }
    } catch (const std::exception& e) {
        Log(Log::INFO) << "Cleanup of separated log files failed. Can't extract deckwright logs "
                          "list from '"
                       << directory << "': " << e.what();
        return -2;
    }
    return 0;
}

void setup_log(const std::time_t* start, const Options& options) {
    if (!Log::getFileName().empty()) return;
    if (options.isCompletionRequested()) return;
    prepareLogDirectory();
    std::string name = kLogFileName;
    if (options.separateLogs) {
        cleanup_separate_logs(kLogDirectory, kSeparateLogPrefix,
                              static_cast<unsigned>(options.maxStoredSeparateLogs));
        name = separateLogName(start);
    }
    Log::open(std::string(kLogDirectory) + "/" + name, options.truncateLog);
}

}  // namespace driver
