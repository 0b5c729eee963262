// The state of the current or last run, read from the shared status block, for
// --query-status.
#include "installer/reports/StatusReporter.h"

#include <tinyxml.h>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/progress/ProgressShm.h"
#include "common/text/XmlText.h"

namespace {

/// A field of the block as a text, even when its NUL byte was lost.
std::string field_text(const char* field, std::size_t size) {
    // The scan stops at size: a field filled to its last byte gives size characters, and nothing
    // beyond it is read.
    std::size_t length = 0;
    while (length < size && field[length] != '\0') ++length;
    return std::string(field, length);
}

// The member must be a char array, since sizeof on a pointer would give the pointer's size instead
// of the field's.
#define BLOCK_TEXT(block, name) field_text((block).name, sizeof((block).name))

/// The outcome the status shows: the block's, unless the last installation
/// was cut, which no later run's outcome hides.
struct Outcome {
    // The two flags are independent in XML, where each has its own attribute; the text looks at
    // failed only when finished is set.
    bool finished;
    bool failed;
    std::string error;
};

// Tries the sources in a fixed order: for a cut installation the caller's cutText, then a message
// that names finishing if there is one, then the plain message. Only when the last installation
// was not cut do the block's own flags and error count.
Outcome outcome_of(const ProgressShmBlock& block, StatusReporter::LastInstallation last,
                   const std::string& finishing, const std::string& cutText) {
    if (last == StatusReporter::LastInstallation::CUT && !cutText.empty())
        return {true, true, cutText};
    if (last == StatusReporter::LastInstallation::CUT)
        return {true, true,
                finishing.empty() ? Messages().get("status_installation_cut")
                                  : format_message("status_installation_cut_by", finishing)};
    return {block.finished != 0, block.failed != 0, BLOCK_TEXT(block, error)};
}

/// The labels are the language's; in English "Deckwright failed: ",
/// "Deckwright finished. ", "Overall progress: " and "Current step: ".
void put_status_text(std::ostream& out, const ProgressShmBlock& block, const Outcome& outcome) {
    const Messages messages;
    // The outcome and the progress below are printed independently, so a finished run can show
    // both, with a blank line between them.
    if (outcome.finished) {
        if (outcome.failed)
            out << messages.get("status_label_failed") << outcome.error << "\n";
        else
            out << messages.get("status_label_finished") << "\n";
        out << "\n";
    }
    // Stage 0 prints no progress lines. With stage 2 of 5 the first line reads "2/5: - " and the
    // title after its label.
    if (block.stage != 0) {
        out << messages.get("status_label_overall") << block.stage << "/" << block.stage_n
            << ": - " << BLOCK_TEXT(block, stage_title) << "\n";
        out << messages.get("status_label_step") << block.step << "/" << block.step_n << ": - "
            << BLOCK_TEXT(block, step_title) << "\n";
    }
}

// Unlike the text, the XML has its "stage" and "step" elements even when the stage is 0, so a
// reader finds them in each answer.
TiXmlElement progress_element(const ProgressShmBlock& block, const Outcome& outcome) {
    TiXmlElement progress("progress");
    // A flag that is not set leaves its attribute out; "false" is not written.
    if (outcome.finished) progress.SetAttribute("finished", "true");
    if (outcome.failed) {
        progress.SetAttribute("failed", "true");
        add_xml_text_child(progress, "error", outcome.error);
    }
    TiXmlElement* stage = add_xml_child(progress, "stage");
    set_xml_attribute(*stage, "stage", std::to_string(block.stage));
    set_xml_attribute(*stage, "stage_n", std::to_string(block.stage_n));
    set_xml_attribute(*stage, "id", BLOCK_TEXT(block, stage_id));
    set_xml_attribute(*stage, "title", BLOCK_TEXT(block, stage_title));
    TiXmlElement* step = add_xml_child(progress, "step");
    set_xml_attribute(*step, "step", std::to_string(block.step));
    set_xml_attribute(*step, "step_n", std::to_string(block.step_n));
    set_xml_attribute(*step, "id", BLOCK_TEXT(block, step_id));
    set_xml_attribute(*step, "title", BLOCK_TEXT(block, step_title));
    return progress;
}

#undef BLOCK_TEXT

}  // namespace

StatusReporter::StatusReporter(int status, std::string message, LastInstallation last,
                               std::string finishing, std::string cutText)
    : Reporter(status, std::move(message), ""),
      last_(last),
      finishing_(std::move(finishing)),
      cutText_(std::move(cutText)) {}

std::ostream& StatusReporter::put(std::ostream& out) const {
    // The block is used through a reference, so shm has to stay in scope until the output is
    // written.
    ProgressShm shm;
    const ProgressShmBlock& block = *shm.block();
    const Outcome outcome = outcome_of(block, last_, finishing_, cutText_);
    if (xml_output_enabled()) {
        const TiXmlElement progress = progress_element(block, outcome);
        // Calling putXml directly skips the line that putStatus writes to standard error for an
        // error status.
        return putXml(out, &progress);
    }
    // The XML case has returned by now, so the base class writes its text form here: the prefix
    // for the status and the message, ahead of the run's outcome.
    Reporter::put(out);
    out << "\n";
    put_status_text(out, block, outcome);
    return out << std::flush;
}
