// Reading of the catalogue file: which file, what kind, and the vendors list.
#include "installer/catalogue/CatalogueReader.h"

#include <tinyxml.h>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/system/fileops.h"
#include "common/text/StringUtils.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/CatalogueXml.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/downloads/SelfUpgrade.h"

namespace {

// Loads a catalogue into the BuildManager by fetching one catalogue file, telling its kind from
// the root element, and reading the product and add-on files it refers to. A vendors list is first
// turned into ProductRef entries, and the files they name are fetched after the list has been read
// through. A product or build file given as the catalogue is read directly from the copy already
// fetched. Failed fetches are gathered into a single error that names the source.
CatalogueReader::ProductRef makeEntry(const TiXmlElement* element) {
    CatalogueReader::ProductRef entry;
    entry.id = tinybind::get_attribute_or_empty(element, "id");
    entry.name = tinybind::get_attribute_or_empty(element, "name");
    entry.reference = tinybind::get_attribute_or_empty(element, "reference");
    return entry;
}

}  // namespace

CatalogueReader::CatalogueReader(FileFetcher& fetcher, const CatalogueSettings& settings,
                                 BuildManager& catalogue)
    : fetcher_(fetcher), settings_(settings), catalogue_(catalogue) {}

void CatalogueReader::read(const std::string& source_filename) {
    Log{Log::DEBUG} << "CatalogueReader::read: source_filename=" << source_filename;
    readCatalogue(fetchCatalogue(source_filename));
}

// Returns the path of the first candidate that can be fetched. If products.inf3 fails and
// versions.inf3 succeeds, the text collected for the first is discarded and no error is raised.
std::string CatalogueReader::fetchCatalogue(const std::string& source_filename) {
    std::vector<std::string> candidates;
    // A name given by the caller is the sole candidate; the default names are not tried after it.
    if (!source_filename.empty()) {
        candidates.push_back(source_filename);
    } else {
        candidates = {"products.inf3", "versions.inf3"};
    }
    std::string failures;
    bool proxyRefused = false;
    for (const std::string& name : candidates) {
        try {
            return fetcher_.getFile(name);
        } catch (const error& e) {
            failures += "Can't process " + name + ": " + e.message() + "\n";
            // A refusal on any candidate is remembered, even if a later one fails for another
            // reason.
            proxyRefused = proxyRefused || e.hasMark(error::PROXY_LOGIN_REFUSED);
        }
    }
    // Nothing was installed or changed yet: the error says nothing of the
    // system's state. The operator gave the source: the message names it
    // and how to give another, unless the proxy refused its login (which
    // the failures say), where another source would fare no better.
    error failure(error::REPOSITORY, error::REPEAT_USELESS, error::STATE_UNSET,
                  error::SUPPORT_MAYBE);
    // The heading names the first candidate, while the failures that follow list each one tried.
    failure << Messages().get("err_read_prodsinfo") << candidates.front() << ": " << failures;
    if (proxyRefused) {
        // This is a new error, so the mark has to be set again for callers that test for it.
        failure.addMark(error::PROXY_LOGIN_REFUSED);
        throw failure;
    }
    throw failure << format_message("err_source_unreachable", fetcher_.getSource());
}

// For a product or build file both lists stay empty, and the loops at the end do nothing.
void CatalogueReader::readCatalogue(const std::string& path) {
    std::vector<ProductRef> products;
    std::vector<ProductRef> addonRefs;
    try {
        tinybind::Document document(path);
        const TiXmlElement* root = document.root();
        const std::string kind = root->ValueStr();
        if (kind == "vendors") {
            // Runs before the vendors are read, so a request for another installer version comes
            // before anything enters the catalogue.
            SelfUpgrade::check_required_DW_version(root, settings_.self_upgrade);
            readVendors(root, path, products, addonRefs);
        } else if (kind == "product") {
            SelfUpgrade::check_required_DW_version(root, settings_.self_upgrade);
            ProductRef entry = makeEntry(root);
            // No vendors entry exists in this case, so the root element supplies the flag, and the
            // file's own name replaces the reference.
            entry.hidden_to_install =
                to_bool(tinybind::get_attribute_or_empty(root, "hidden_to_install"));
            entry.reference = fileops::basename(path);
            checkFileNameId(entry.id, "product id", path, root);
            // The catalogue is itself the product file: read the copy at
            // hand rather than fetching it a second time.
            readProductFile(entry, path);
        } else if (kind == "build" || kind == "build_1") {
            readBuildFileAsCatalogue(path);
        } else {
            throw error::repository()
                << "Unsupported config file " << path << ": root element '" << kind << "'";
        }
    } catch (const tinybind::err& e) {
        throwParseError(path, e);
    }
    // These files are read outside the try block, so a parse error in one of them is not reported
    // against the catalogue's path. All products are read before the first add-on.
    for (const ProductRef& entry : products)
        readProductFile(entry, fetcher_.getFile(entry.reference));
    for (const ProductRef& entry : addonRefs) parseAddon(entry, fetcher_.getFile(entry.reference));
}

// Fills the two lists without fetching anything; readCatalogue does that once the whole list has
// passed its checks.
void CatalogueReader::readVendors(const TiXmlElement* root, const std::string& path,
                                  std::vector<ProductRef>& products,
                                  std::vector<ProductRef>& addonRefs) {
    for (const TiXmlElement* vendor : tinybind::children(root, "vendor")) {
        const TiXmlElement* list = requiredChild(vendor, "products");
        // Products and add-ons are walked together, which keeps the file's order within both
        // lists.
        for (const TiXmlElement* item : tinybind::children(list, "")) {
            const std::string kind = item->ValueStr();
            // Elements of other kinds are skipped without an error.
            if (kind != "product" && kind != "addon" && kind != "lazy_addon") continue;
            ProductRef entry = makeEntry(item);
            // Checked here because readCatalogue later hands the reference to the fetcher as a
            // file name.
            checkCataloguePath(entry.reference, "reference of " + kind + " '" + entry.id + "'",
                               path, item);
            // The id check, the hidden flag and the incompatibilities are handled for products
            // alone; an add-on entry keeps the defaults for those fields.
            if (kind == "product") {
                checkFileNameId(entry.id, "product id", path, item);
                entry.hidden_to_install =
                    to_bool(tinybind::get_attribute_or_empty(item, "hidden_to_install"));
                for (const TiXmlElement* other : tinybind::children(item, "incompatible_with"))
                    entry.incompatible_with.push_back(tinybind::get_attribute(other, "prod_id"));
                products.push_back(entry);
            } else {
                // Both add-on kinds share one list, and this flag is what still tells them apart.
                entry.lazy = kind == "lazy_addon";
                addonRefs.push_back(entry);
            }
        }
    }
}
