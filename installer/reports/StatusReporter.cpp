#include "installer/reports/StatusReporter.h"

#include <tinyxml.h>

#include "common/progress/ProgressShm.h"
#include "common/text/XmlText.h"

namespace {

/// A field of the block as a text, even when its NUL byte was lost.
std::string field_text(const char* field, std::size_t size) {
    std::size_t length = 0;
    while (length < size && field[length] != '\0') ++length;
    return std::string(field, length);
}

#define BLOCK_TEXT(block, name) field_text((block).name, sizeof((block).name))

void put_status_text(std::ostream& out, const ProgressShmBlock& block) {
    if (block.finished) {
        if (block.failed)
            out << "Deckwright failed: " << BLOCK_TEXT(block, error) << "\n";
        else
            out << "Deckwright finished. \n";
        out << "\n";
    }
    if (block.stage != 0) {
        out << "Overall progress: " << block.stage << "/" << block.stage_n << ": - "
            << BLOCK_TEXT(block, stage_title) << "\n";
        out << "Current step: " << block.step << "/" << block.step_n << ": - "
            << BLOCK_TEXT(block, step_title) << "\n";
    }
}

TiXmlElement progress_element(const ProgressShmBlock& block) {
    TiXmlElement progress("progress");
    if (block.finished) progress.SetAttribute("finished", "true");
    if (block.failed) {
        progress.SetAttribute("failed", "true");
        add_xml_text_child(progress, "error", BLOCK_TEXT(block, error));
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

StatusReporter::StatusReporter(int status, std::string message)
    : Reporter(status, std::move(message), "") {}

std::ostream& StatusReporter::put(std::ostream& out) const {
    ProgressShm shm;
    const ProgressShmBlock& block = *shm.block();
    if (xml_output_enabled()) {
        const TiXmlElement progress = progress_element(block);
        return putXml(out, &progress);
    }
    Reporter::put(out);
    out << "\n";
    put_status_text(out, block);
    return out << std::flush;
}
