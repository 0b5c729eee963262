// The products' package sources as the package manager's configuration lines, without their
// credentials.
#include "installer/reports/SourcesReporter.h"

#include <tinyxml.h>

#include "common/text/XmlText.h"
#include "installer/repos/SourceManager.h"
#include "installer/repos/SourceVexon.h"

namespace {

/// The configuration with the value of its "password=" line masked: a
/// password too short for the registry of secrets must not show either.
std::string withPasswordMasked(std::string configuration) {
    static const std::string key = "\npassword=";
    for (std::size_t at = configuration.find(key); at != std::string::npos;
         at = configuration.find(key, at + 1)) {
        const std::size_t value = at + key.size();
        const std::size_t end = configuration.find('\n', value);
        configuration.replace(
            value, (end == std::string::npos ? configuration.size() : end) - value, "***");
    }
    return configuration;
}

}  // namespace

SourcesReporter::SourcesReporter(SourceManager* sources)
    : Reporter(STATUS_OK, "", ""), sources_(sources) {}

std::ostream& SourcesReporter::put(std::ostream& out) const {
    const bool xml = xml_output_enabled();
    TiXmlElement list("sources");
    for (const std::shared_ptr<Source>& source : sources_->getSources()) {
        const SourceVexon* product = dynamic_cast<const SourceVexon*>(source.get());
        if (!product) continue;
        const std::string line = withPasswordMasked(product->getSourceLine());
        if (!xml) {
            out << line << std::endl;
            continue;
        }
        TiXmlElement* element = add_xml_child(list, "source");
        set_xml_attribute(*element, "persistent", product->isPersistent() ? "1" : "0");
        set_xml_attribute(*element, "configuration", line);
    }
    if (xml) putXml(out, &list);
    return out;
}
