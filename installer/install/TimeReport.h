#pragma once

#include <ctime>
#include <string>
#include <vector>

class BuildManager;
class ComponentManager;

/// One record per installation run in "dw_action_time.xml" of the log
/// folder: when the run ended, how long it took, whether it succeeded, the
/// release of the product it went from and to, and the components it
/// installed, upgraded or removed. The installation run makes a TimeReport
/// just before the installer starts and calls report() when it has returned
/// or failed.
///
/// The file is a "reports" document with one "action" element per run,
/// oldest first; a record is appended by rewriting the whole file through
/// the atomic writer. A file that cannot be read as such a document is
/// moved aside (its name followed by ".damaged-" and the time) with a
/// warning, and a new one is started, so no history is overwritten.
class TimeReport {
  public:
    enum class Outcome { SUCCESS, FAILURE };

    struct ComponentRow {
        std::string name;  ///< "<product id>/<component>"
        std::string mode;  ///< "I", "U" or "R"
        std::string from;  ///< installed version, for "U" only
        std::string to;    ///< new version, for "U" only
    };
    struct ReleaseRow {
        std::string id;
        std::string action;  ///< "install", "upgrade", "up2date" or "update"
        int update_mode;     ///< Release::MODE_*
    };

    /// Starts the clock. logFolder holds the report file.
    explicit TimeReport(std::string logFolder = "/var/log/vexon/install");

    /// Completes the record from the product's selected and installed
    /// releases in catalogue and the changes of components, and appends it
    /// (save). Nothing escapes: a failure is a log line, never the run's
    /// failure.
    void report(BuildManager* catalogue, const ComponentManager* components, Outcome outcome);

    /// Appends the record as it stands. Throws std::runtime_error "unexpected
    /// releases quantity" unless there are one or two release rows, and
    /// tinybind::err when the file cannot be written. A missing log folder
    /// drops the record with a log line.
    void save();

    /// The parts of the record, for report() and tests.
    std::time_t start = 0;
    long duration = 0;
    std::string status;
    std::vector<ComponentRow> components;
    std::vector<ReleaseRow> releases;

    /// The report file's name in the log folder.
    static const char* const FILE_NAME;

  private:
    std::string folder_;
};
