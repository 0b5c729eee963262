// The history of installation runs (dw_action_time.xml): one record appended per run, a
// damaged file moved aside rather than overwritten.
#include "installer/install/TimeReport.h"

#include <sys/stat.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "common/base/Log.h"
#include "common/packages/Version.h"
#include "common/text/XmlText.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/DwComponent.h"

// Builds the record of one installation run and appends it to an XML history. report() measures
// the duration, lets two visitors collect release and component rows, and calls save(), which
// turns the public fields into an "action" element. The record is built before the history is
// loaded, so an unexpected number of releases leaves the file as it was. Failures below report()
// are thrown, and report() turns them into log lines.
const char* const TimeReport::FILE_NAME = "dw_action_time.xml";

namespace {

const char* const kTimeReportProduct = "vexon";

/// The product's releases that the run is about: the selected ones and the
/// installed one (a release that is both gives one row).
class BuildReporter : public BuildManager::Visitor {
  public:
    explicit BuildReporter(std::vector<TimeReport::ReleaseRow>& rows) : rows_(rows) {}
    void visit(BuildManager::release_ptr release) override {
        if (!release->product || release->product->id != kTimeReportProduct) return;
        // The state is tested first, so isCurrent() is not asked of a release that was never
        // checked.
        const bool current =
            release->release_state != Release::STATE_NOT_CHECKED && release->isCurrent();
        if (!release->selected && !current) return;
        // A release that was never rated has no action; the record still
        // names it rather than being lost to the rating's internal error.
        const std::string action = release->update_mode == Release::MODE_NOT_CALCULATED
                                       ? std::string()
                                       : release->getUpdateAction();
        rows_.push_back({release->id, action, release->update_mode});
    }
    void visit(Addon&) override {}
    void visit(Build&) override {}

  private:
    std::vector<TimeReport::ReleaseRow>& rows_;
};

// Removal is tested first, so it wins if a component answers yes to both questions. An upgrade is
// told from a first installation by a non-empty installed version. Unchanged components get no
// row, and save() relies on that when it takes an empty list to mean that no component changed.
class ComponentReporter : public ComponentManager::Visitor {
  public:
    explicit ComponentReporter(std::vector<TimeReport::ComponentRow>& rows) : rows_(rows) {}
    void visit(const DwComponent::ptr& component) override {
        if (component->willBeRemoved()) {
            rows_.push_back({component->getFullName(), "R", "", ""});
        } else if (component->willBeInstalledOrUpgraded()) {
            const std::string& installed = component->getInstalledVersion();
            if (installed.empty())
                rows_.push_back({component->getFullName(), "I", "", ""});
            else
                rows_.push_back(
                    {component->getFullName(), "U", installed, component->getAvailableVersion()});
        }
    }

  private:
    std::vector<TimeReport::ComponentRow>& rows_;
};

// Gives local time without separators or zone. The text also becomes part of a damaged file's new
// name, so it must stay free of slashes.
std::string timestampText(std::time_t when) {
    struct tm local;
    if (!localtime_r(&when, &local))
        throw std::runtime_error("could not convert calendar time to local time");
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

/// Newest release first; ids compared as versions.
bool newerRelease(const TimeReport::ReleaseRow& a, const TimeReport::ReleaseRow& b) {
    // The operands are swapped to sort in descending order.
    return Version(b.id) < Version(a.id);
}

// Takes the rows by value because it sorts them, which leaves the report's own list in its order.
// After the sort rows[0] is the newest release, and its action gives the mode in each case.
void addReleaseElement(TiXmlElement& action, std::vector<TimeReport::ReleaseRow> rows,
                       bool componentsChanged) {
    if (rows.empty() || rows.size() > 2) throw std::runtime_error("unexpected releases quantity");
    std::stable_sort(rows.begin(), rows.end(), newerRelease);
    TiXmlElement* release = add_xml_child(action, "release");
    // A single release is either installed afresh, with an empty "version" and its id as
    // "new_version", or already there, with "version" alone. Two releases 1.2 and 2.0 give version
    // 1.2 and new_version 2.0.
    if (rows.size() == 1 && rows[0].update_mode == Release::MODE_INSTALL) {
        set_xml_attribute(*release, "version", "");
        set_xml_attribute(*release, "new_version", rows[0].id);
    } else if (rows.size() == 1) {
        set_xml_attribute(*release, "version", rows[0].id);
    } else {
        set_xml_attribute(*release, "version", rows[1].id);
        set_xml_attribute(*release, "new_version", rows[0].id);
    }
    // A release that is up to date while components change is recorded as "update", so that the
    // run does not look like one that did nothing.
    const bool update = rows[0].action == "up2date" && componentsChanged;
    set_xml_attribute(*release, "mode", update ? "update" : rows[0].action);
}

void addComponentsElement(TiXmlElement& action, const std::vector<TimeReport::ComponentRow>& rows) {
    TiXmlElement* components = add_xml_child(action, "components");
    for (const TimeReport::ComponentRow& row : rows) {
        TiXmlElement* component = add_xml_child(*components, "component");
        set_xml_attribute(*component, "name", row.name);
        set_xml_attribute(*component, "mode", row.mode);
        if (row.mode != "U") continue;
        set_xml_attribute(*component, "from", row.from);
        set_xml_attribute(*component, "to", row.to);
    }
}

bool isFolder(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool fileExists(const std::string& path) {
    struct stat status;
    // lstat() looks at the entry itself, so a link whose target is gone still counts as there and
    // is not taken for a missing history.
    return ::lstat(path.c_str(), &status) == 0;
}

/// The history to append to; a file that is there but is no "reports"
/// document keeps its content under another name.
std::unique_ptr<tinybind::Document> loadHistory(const std::string& path, const std::string& now) {
    if (fileExists(path)) {
        try {
            auto old = std::make_unique<tinybind::Document>(path);
            // Called for its check alone: a document with another root must fail here, inside the
            // try, to be moved aside.
            old->root("reports");
            return old;
        } catch (const tinybind::err& e) {
            const std::string aside = path + ".damaged-" + now;
            // If the rename fails, the throw keeps save() from writing a new history over the
            // damaged one.
            if (std::rename(path.c_str(), aside.c_str()) != 0)
                throw std::runtime_error("the damaged file " + path + " cannot be moved aside");
            Log{Log::WARNING} << "The time statistics file " << path
                              << " is damaged and was moved to " << aside << ": " << e.message;
        }
    }
    auto fresh = std::make_unique<tinybind::Document>();
    // LinkEndChild() takes ownership of the new nodes, so the document deletes them. The
    // declaration goes in first because it must precede the root.
    fresh->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    fresh->LinkEndChild(new TiXmlElement("reports"));
    return fresh;
}

}  // namespace

// The clock starts at construction, so the object has to be made before the work that it measures.
TimeReport::TimeReport(std::string logFolder)
    : start(std::time(nullptr)), folder_(std::move(logFolder)) {}

void TimeReport::report(BuildManager* catalogue, const ComponentManager* tree, Outcome outcome) {
    duration = static_cast<long>(std::difftime(std::time(nullptr), start));
    status = outcome == Outcome::SUCCESS ? "success" : "failed";
    try {
        // Cleared because the visitors append: a second report() would otherwise repeat the rows
        // of the first.
        releases.clear();
        components.clear();
        if (catalogue) {
            BuildReporter releaseWalk(releases);
            catalogue->accept(releaseWalk);
        }
        if (tree) {
            ComponentReporter componentWalk(components);
            tree->accept(componentWalk);
        }
        save();
    } catch (const std::exception& e) {
        Log{Log::INFO} << "Unable to save time statistics to file - " << e.what();
    } catch (const tinybind::err& e) {
        Log{Log::INFO} << "Unable to save time statistics to file: " << e.message;
    } catch (...) {
        Log{Log::INFO} << "Unable to save time statistics to log file: unexpected error";
    }
}

void TimeReport::save() {
    const std::string now = timestampText(std::time(nullptr));
    TiXmlElement action("action");
    set_xml_attribute(action, "version", "1.0.0");
    set_xml_attribute(action, "timestamp", now);
    set_xml_attribute(action, "duration", std::to_string(duration));
    set_xml_attribute(action, "status", status);
    addReleaseElement(action, releases, !components.empty());
    addComponentsElement(action, components);

    if (!isFolder(folder_)) {
        Log{Log::INFO} << "Unable to save time statistics: missed directory " << folder_;
        return;
    }
    const std::string path = folder_ + "/" + FILE_NAME;
    std::unique_ptr<tinybind::Document> document = loadHistory(path, now);
    // InsertEndChild() stores a copy, so the element can live on the stack here.
    document->root("reports")->InsertEndChild(action);
    document->save(path);
}
