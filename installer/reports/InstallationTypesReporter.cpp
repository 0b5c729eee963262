// The installation types of the products that are not yet installed.
#include "installer/reports/InstallationTypesReporter.h"

#include <tinyxml.h>

#include "installer/catalogue/InstTypes.h"
#include "common/text/XmlText.h"

namespace {

// Returns a reference, so the empty fallback has to be static: a local string would be gone by the
// time the caller reads it.
const std::string& first_name(const InstTypes::type_t& type) {
    static const std::string none;
    return type.names.empty() ? none : type.names.front();
}

}  // namespace

InstallationTypesReporter::InstallationTypesReporter(const InstTypes* types)
    : Reporter(STATUS_OK, "", ""), types_(types) {}

std::ostream& InstallationTypesReporter::put(std::ostream& out) const {
    const InstTypes::products_t& products = types_->products();
    // Checked before the format is chosen, so both formats fail alike, with a user error and
    // nothing yet written to out.
    if (products.empty()) {
        error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
        e << "Installation types may be shown only for not yet installed products.\n";
        throw e;
    }
    if (xml_output_enabled()) {
        TiXmlElement list("products");
        for (const InstTypes::product_t& product : products) {
            TiXmlElement* element = add_xml_child(list, "product");
            set_xml_attribute(*element, "id", product.prod_id);
            set_xml_attribute(*element, "name", product.name);
            TiXmlElement* types = add_xml_child(*element, "installation_types");
            for (const InstTypes::type_t& type : product.types) {
                TiXmlElement* item = add_xml_child(*types, "type");
                // Only the first of a type's names is listed, in both formats; a type without
                // names still gets its entry, with an empty name.
                set_xml_attribute(*item, "name", first_name(type));
                set_xml_attribute(*item, "description", type.description);
            }
        }
        return putXml(out, &list);
    }
    // A product without types still gets its heading. A type "full" described as "All parts" is
    // shown as "full - All parts", four blanks in.
    for (const InstTypes::product_t& product : products) {
        out << "Installation types for " << product.name << ":\n";
        for (const InstTypes::type_t& type : product.types)
            out << "    " << first_name(type) << " - " << type.description << "\n";
    }
    return out << std::flush;
}
