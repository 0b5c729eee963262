// The release lines of a problem report: status, product, release, update mode and a note.
#include "installer/reports/ToInstallReleasesReporter.h"

#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace {

/// Writes the line of each selected or installed release.
class ReleaseLines : public BuildManager::Visitor {
  public:
    explicit ReleaseLines(std::ostream& out) : out_(out) {}

    void visit(BuildManager::release_ptr release) override {
        std::string status;
        if (release->selected) {
            status = "selected ";
        } else {
            bool current = false;
            try {
                current = release->isCurrent();
            } catch (const error&) {
                // Not rated: not known to be installed.
            }
            if (!current) return;
            status = "installed";
        }
        std::string mode, note;
        try {
            mode = release->getUpdateModeText();
            if (!release->isActual()) note = "(not installable)";
        } catch (const error& e) {
            mode = "unknown";
            note = "< " + e.message() + " >";
        }
        out_ << status << " " << (release->product ? release->product->id : "") << " "
             << release->id << " " << mode << " " << note << std::endl;
    }
    void visit(Addon&) override {}
    void visit(Build&) override {}

  private:
    std::ostream& out_;
};

}  // namespace

ToInstallReleasesReporter::ToInstallReleasesReporter(BuildManager* catalogue)
    : Reporter(STATUS_OK, "", ""), catalogue_(catalogue) {}

std::ostream& ToInstallReleasesReporter::put(std::ostream& out) const {
    ReleaseLines lines(out);
    catalogue_->accept(lines);
    return out;
}
