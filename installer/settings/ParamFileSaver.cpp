// The answers that options.ini keeps, collected from the settings, and the file's layout.
#include "installer/settings/ParamFileSaver.h"

#include <algorithm>

#include "common/base/Log.h"
#include "common/text/TextEscape.h"

namespace {

/// Whether the reader gives back exactly this id from "[" id "]".
bool readableSectionId(const std::string& id) {
    // The range from '\t' to '\r' also covers line feed, vertical tab and form feed, so an
    // accepted id cannot split the section header over two lines.
    for (const char c : id)
        if (c == '[' || c == ']' || c == ' ' || (c >= '\t' && c <= '\r')) return false;
    return !id.empty();
}

/// Whether the reader's grammar takes the id as a setting name (letters,
/// digits, "_" and "-"), so that the file stays readable.
bool readableSettingId(const std::string& id) {
    static const char kAllowed[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    return !id.empty() && id.find_first_not_of(kAllowed) == std::string::npos;
}

bool holds(const ParamManager::ParamFileSaver::lines_t& lines, const std::string& id) {
    return std::any_of(lines.begin(), lines.end(),
                       [&id](const auto& line) { return line.first == id; });
}

}  // namespace

// Gathers answers for a later merge. Secure and detectable settings are left out, and a setting
// whose ids cannot be read back is logged and skipped without stopping the walk.
void ParamManager::ParamFileSaver::visit(const ParamPtr& param) {
    if (!param->takesAnswer()) return;
    if (!param->hasValue() || param->getBehaviour() != Param::REGULAR) return;
    // The first owning component alone decides the section, unlike in ParamFileExport, which goes
    // through the file of each owner. The call to front() relies on getComponents treating an
    // empty list as an error.
    const std::string product = param->getComponents().front()->getProductId();
    if (product.empty()) {
        Log(Log::ERROR) << "ERROR: ParamManager: param " << param->getId() << " without product ID";
        return;
    }
    if (!readableSectionId(product)) {
        Log(Log::ERROR) << "ERROR: ParamManager: param " << param->getId()
                        << " not saved: its product ID " << quote_string(product)
                        << " cannot be read back";
        return;
    }
    if (!readableSettingId(param->getId())) {
        Log(Log::ERROR) << "ERROR: ParamManager: param " << quote_string(param->getId())
                        << " not saved: its id cannot be read back";
        return;
    }
    collected_[product].emplace_back(param->getId(), param->getValue());
}

ParamManager::ParamFileSaver::sections_t ParamManager::ParamFileSaver::merge(
    const values_t& old, const std::vector<std::pair<std::string, std::string>>& forget) const {
    sections_t sections = collected_;
    for (const auto& product : old) {
        // The lookup adds an empty section for a product found only in the old values.
        lines_t& lines = sections[product.first];
        for (const auto& setting : product.second) {
            // New answers win, and forget touches old values only. With port=1 collected, old
            // port=2 and host=a, and host forgotten, only port=1 remains.
            if (holds(lines, setting.first)) continue;
            if (std::find(forget.begin(), forget.end(),
                          std::make_pair(product.first, setting.first)) != forget.end())
                continue;
            lines.push_back(setting);
        }
    }
    return sections;
}

std::string ParamManager::ParamFileSaver::format(const sections_t& sections) {
    std::string text;
    for (const auto& section : sections) {
        // A section is empty after merge when all its old values were forgotten and nothing new
        // was collected; it then gets no header either.
        if (section.second.empty()) continue;
        text += "[" + section.first + "]\n";
        for (const auto& line : section.second)
            text += line.first + "=" + quote_string(line.second) + "\n";
        text += "\n\n\n";
    }
    return text;
}
