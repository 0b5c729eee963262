// Reading a .build.inf3 file: the document, the root's attributes, the
// product section, the repositories and the package-name lists.
#include "installer/catalogue/BuildInfFileReader.h"

#include <tinyxml.h>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/ArmoredKeyText.h"
#include "installer/catalogue/CatalogueValueChecks.h"
#include "installer/catalogue/CatalogueXml.h"

// Fills a build record from its XML file inside the record's constructor, so a caller gets either
// a complete record or an exception. read loads the document and hands the root to readRoot, which
// checks the version and the root name, reads the system attributes and the product section, and
// leaves the rest to readBody and readAptSources. The steps write straight into the shared record.
// A broken product section costs only a warning and may fall back to the catalogue's release; a
// refusal elsewhere ends the read.
BuildInfFile::BuildInfFile(const std::string& path, const std::string& config,
                           const BuildReadContext& context)
    : config(config) {
    BuildInfFileReader(*this, path, context).read();
}

// The record and the context are held by reference and must outlive the reader; the path is
// copied.
BuildInfFileReader::BuildInfFileReader(BuildInfFile& record, const std::string& path,
                                       const BuildReadContext& context)
    : record_(record), path_(path), context_(context) {}

void BuildInfFileReader::read() {
    if (path_.empty()) {
        error e = error::repository();
        e << format_message("err_inf_fname");
        throw e;
    }
    Log(Log::DEBUG) << "Load and parse component list from " << path_;
    // The document owns its elements and dies when read returns, so an element the record keeps
    // for later must be a copy, as readBootstrapper makes.
    std::unique_ptr<tinybind::Document> document = loadCatalogueDocument(path_, "err_config_parse");
    const TiXmlElement* root = document->RootElement();
    if (root == nullptr) {
        error e = error::repository();
        e << format_message("err_inf3_root", path_);
        throw e;
    }
    // A tinybind error that leaves readRoot gets the file name here; catching by reference makes
    // the bare throw pass on the changed message.
    try {
        readRoot(root);
    } catch (tinybind::err& failure) {
        failure.message += " in file " + path_;
        throw;
    }
}

void BuildInfFileReader::readRoot(const TiXmlElement* root) {
    // The version check comes before the root name is looked at, so its refusal takes precedence
    // over the one for a wrong root; a context without the check skips it.
    if (context_.check_required_version) context_.check_required_version(root);
    const std::string name = root->Value();
    if (name != "build" && name != "build_1") {
        error e = error::repository();
        e << format_message("err_binf3_build", path_);
        throw e;
    }
    readOsAttributes(root);
    readProductSection(root);
    // Only an error object from the body gains this suffix; a tinybind error passes through and is
    // given the path by read.
    try {
        readBody(root);
    } catch (error& e) {
        e << ". Error while parse " << path_;
        throw;
    }
    readAptSources(root);
}

void BuildInfFileReader::readBody(const TiXmlElement* root) {
    readComponents(root);
    readInstallationTypes(root);
    if (const TiXmlElement* groups = root->FirstChildElement("component_groups"))
        readGroups(groups, record_.groups);
    readRepositories(root);
    readExtCatalog(root);
    readNameLists(root);
    readFlags(root);
    if (const TiXmlElement* bootstrapper = root->FirstChildElement("bootstrapper")) {
        Log(Log::DEBUG) << "parse bootstrapper for build";
        record_.bootstrapper.element =
            readBootstrapper(bootstrapper, record_.bootstrapper.packages);
    }
    for (const TiXmlElement* examine : tinybind::children(root, "examine"))
        record_.examinations.push_back(readExamine(examine));
}

// The five required attributes must be present, though their values may be empty; the other four
// become empty strings when absent.
void BuildInfFileReader::readOsAttributes(const TiXmlElement* root) {
    record_.os_name = required(root, "os_name");
    record_.os_vendor = required(root, "os_vendor");
    record_.os_version = required(root, "os_version");
    record_.os_arch = required(root, "os_arch");
    record_.environment = required(root, "environment");
    record_.os_release_name = optional(root, "os_release_name");
    record_.os_template_prefix = configLine(root, "ko-template-prefix");
    record_.os_template_suffix = configLine(root, "ko-template-suffix");
    record_.deprecated = optional(root, "deprecated");
}

// Either kind of error is turned into a logged text instead of ending the read, and the fallback
// then supplies release id and version if it can. The path is added to a tinybind error here
// because, once caught, it does not reach the handler in read.
void BuildInfFileReader::readProductSection(const TiXmlElement* root) {
    std::string failure;
    try {
        readProduct(root);
        return;
    } catch (const error& e) {
        failure = e.message();
    } catch (const tinybind::err& e) {
        failure = e.message + " in file " + path_;
    }
    Log(Log::WARNING) << "Warning: There is some error during read optional config section "
                         "'product': "
                      << failure;
    fallBackToCatalogueRelease();
}

// Assigns field by field, so a failure leaves everything read before it in the record. If, for
// example, parameters_file is refused, the product id, names and version are already set, and the
// fallback overwrites only release id and version.
void BuildInfFileReader::readProduct(const TiXmlElement* root) {
    const TiXmlElement* product = tinybind::child_element(root, "product");
    record_.product_id = safeId(product, "id");
    readKeyPackageGroups(product, record_.keypackages, record_.upgrade_code, record_.product_code);
    const TiXmlElement* release = tinybind::child_element(product, "release");
    record_.release_id = configLine(release, "id");
    record_.release_name = optional(release, "name");
    record_.codename = optional(release, "codename");
    record_.version = configLine(release, "version");
    record_.upgrade_allowed_from = optional(release, "upgrade_allowed_from");
    // A place on the server that the product's own scripts read.
    record_.parameters_file = absolutePath(release, "parameters_file");
}

void BuildInfFileReader::fallBackToCatalogueRelease() {
    // Without a catalogue release id nothing is changed, so whatever readProduct stored before it
    // failed stays.
    if (context_.catalogue_release_id.empty()) return;
    record_.release_id = context_.catalogue_release_id;
    record_.version = context_.catalogue_release_version;
    Log(Log::WARNING) << "Warning: the build file " << path_ << " takes the release id '"
                      << record_.release_id << "' and version '" << record_.version
                      << "' of the catalogue";
}

void BuildInfFileReader::readComponents(const TiXmlElement* root) {
    // One pass over the children keeps components and includes in their common document order; two
    // passes by name would lose it.
    for (const TiXmlElement* child : tinybind::children(root, "")) {
        const std::string name = child->Value();
        BuildInfFile::component_t::ptr component;
        if (name == "component")
            component = readComponent(child);
        else if (name == "include")
            component = readInclude(child);
        if (component) record_.components.push_back(component);
    }
    // A file with includes only passes, but one whose components were all ignored by readComponent
    // is refused like one without any.
    if (record_.components.empty()) {
        error e = error::repository();
        e << format_message("err_binf3_comps", path_);
        throw e;
    }
}

void BuildInfFileReader::readRepositories(const TiXmlElement* root) {
    readRepo(root, "build_dir", record_.build_repo);
    readThirdparty(root);
    if (const TiXmlElement* extras = root->FirstChildElement("extras")) {
        readRepo(extras, "extras_dir", record_.extras_repo);
    } else {
        Log(Log::WARNING) << "No extra section in this build";
    }
}

void BuildInfFileReader::readRepo(const TiXmlElement* element, const char* dir_attribute,
                                  BuildInfFile::repo_t& repo) {
    // relativePath accepts an absent attribute as empty text, so this call, whose result is
    // dropped, is what enforces presence.
    required(element, dir_attribute);
    repo.dir = relativePath(element, dir_attribute);
    repo.headers_file = relativePath(element, "headers_file");
    repo.persistent_repo = yesOrTrue(element, "persistent_repo");
    repo.yum_repo_id = safeId(element, "yum_repo_id");
    repo.yum_repo_name = configLine(element, "yum_repo_name");
}

void BuildInfFileReader::readThirdparty(const TiXmlElement* root) {
    const TiXmlElement* thirdparty = root->FirstChildElement("thirdparty");
    if (thirdparty == nullptr) {
        Log(Log::WARNING) << "No thirdparty section in this build";
        return;
    }
    readRepo(thirdparty, "thirdparty_dir", record_.thirdparty_repo);
    for (const TiXmlElement* package : tinybind::children(thirdparty, "package"))
        record_.thirdparty_packages.push_back(createPackage(package, Package::THIRDPARTY));
}

namespace {

/// The "name" attributes of the "package" children of root's first list
/// element; absent: the warning.
template <class NameOf>
void readNameList(const TiXmlElement* root, const char* list, const char* absent,
                  std::vector<std::string>& names, NameOf nameOf) {
    // Only the first element with this name is read; without one the list stays empty.
    const TiXmlElement* element = root->FirstChildElement(list);
    if (element == nullptr) {
        Log(Log::WARNING) << absent;
        return;
    }
    for (const TiXmlElement* package : tinybind::children(element, "package"))
        names.push_back(nameOf(package));
}

}  // namespace

void BuildInfFileReader::readNameLists(const TiXmlElement* root) {
    auto requiredName = [this](const TiXmlElement* e) { return required(e, "name"); };
    // An entry without a name becomes an empty string in the force-remove list, whereas the other
    // two lists refuse it.
    auto optionalName = [](const TiXmlElement* e) { return optional(e, "name"); };
    readNameList(root, "removable_packages", "No removers section in this build.",
                 record_.removable_packages, requiredName);
    readNameList(root, "force_remove_packages", "No force remove packages list in this build.",
                 record_.force_remove_packages, optionalName);
    readNameList(root, "preferred_packages", "No preferrers section in this build.",
                 record_.preferred_packages, requiredName);
}

void BuildInfFileReader::readFlags(const TiXmlElement* root) {
    record_.send_feedback = yesOrTrue(root, "send_feedback");
    record_.uninstall_support = yesOrTrue(root, "uninstall_support");
    const std::string gpgcheck = optional(root, "gpgcheck");
    // The words deb and rpm switch the check on for one family only: deb gives true on a
    // Debian-family system and false on a Red Hat one, while yes and true hold on both. Other
    // text, such as TRUE, leaves it off.
    record_.gpgcheck = gpgcheck == "yes" || gpgcheck == "true" ||
                       (gpgcheck == "deb" && context_.system.isDebianFamily()) ||
                       (gpgcheck == "rpm" && context_.system.isRedHatFamily());
    if (const TiXmlElement* key = root->FirstChildElement("gpg_public_key"))
        record_.gpg_public_key = restore_armored_key_lines(tinybind::get_text(key, true));
}

void BuildInfFileReader::readAptSources(const TiXmlElement* root) {
    record_.apt_source = configLine(root, "apt_source");
    record_.persistent_apt_source = configLine(root, "persistent_apt_source");
}
