// Packages from the "package" elements of build files and of the
// extension-catalogue section.
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/Package.h"
#include "common/text/tinybind.h"

namespace {

/// A required attribute of the "package" element; a missing one is said in
/// the log and refused with "err_bad_pkgtag" (an empty value is accepted).
std::string requiredAttribute(tinybind::element_handle element, const char* name) {
    try {
        return tinybind::get_attribute(element, name);
    } catch (const tinybind::err& missing) {
        if (missing.code != 1) throw;  // no element at all: the caller's fault
        // The attribute's name goes only into this log line; the error built below gets the
        // catalogue message without it.
        Log(Log::WARNING) << "No '" << name << "' attribute for tag 'package'";
        error e = error::repository();
        e << Messages().get("err_bad_pkgtag");
        throw e;
    }
}

}  // namespace

// Attributes are read in stages, so which ones are required depends on the type and on whether
// "file" is empty. A missing one throws midway, and the unique_ptr then frees the half-built
// package.
std::unique_ptr<Package> Package::createFromXml(tinybind::element_handle element, type_t type) {
    const std::string name = requiredAttribute(element, "name");
    const std::string file = requiredAttribute(element, "file");
    std::unique_ptr<Package> package;
    // This branch asks for no "version" or "release". The element must be set before
    // parseRequires(), which reads its children and refuses a null one.
    if (type == EXTCATALOG) {
        package.reset(new ExtCatalogPackage(name));
        package->setElement(element);
        package->parseRequires();
    } else {
        std::string versionText = requiredAttribute(element, "version");
        const std::string release = requiredAttribute(element, "release");
        // Version "1.0" with release "3" gives "1.0-3"; an empty release leaves "1.0" without a
        // trailing "-".
        if (!release.empty()) versionText += "-" + release;
        package = create(name, versionText, file);
    }
    package->setArch(requiredAttribute(element, "arch"));
    // An empty "file" makes the next three attributes optional. Otherwise all three are read
    // before the first is stored.
    if (!file.empty()) {
        const std::string md5 = requiredAttribute(element, "md5");
        const std::string buildTime = requiredAttribute(element, "buildtime");
        const std::string size = requiredAttribute(element, "size");
        package->setMD5(md5.c_str());
        package->setBuildTime(buildTime);
        package->setSize(size);
    }
    package->setType(type);
    // Unlike the others this attribute may be absent: the null pointer then skips the setter.
    if (const char* classes = element.element->Attribute("classes")) package->setClasses(classes);
    package->setElement(nullptr);  // the element belongs to the caller's document
    return package;
}

// Sorts the element's children into the dependency lists by tag in one pass; a tag not named here
// is skipped without an error.
void Package::parseRequires() {
    if (element_ == nullptr) THROW_INTERNAL_ERROR("common/packages/Package");
    Log(Log::DEBUG) << "debug: Package::parseRequires " << name_ << " filename " << fileName_;
    bool hasActions = false;
    for (tinybind::child_iterator child(element_, ""), end; child != end; ++child) {
        const std::string tag = (*child)->Value();
        if (tag == "requires") {
            addRequire(tinybind::get_text(*child).c_str());
        } else if (tag == "provides") {
            addProvide(tinybind::get_text(*child).c_str());
        } else if (tag == "conflicts") {
            addConflict(tinybind::get_text(*child).c_str());
        } else if (tag == "obsoletes") {
            addObsolete(tinybind::get_text(*child).c_str());
        } else if (tag == "actions") {
            // Only the presence of the tag counts here; its content is not read.
            hasActions = true;
        }
    }
    // A package with neither a file nor actions gets no provide of itself. The test follows the
    // loop because "actions" may be the last child.
    if (!fileName_.empty() || hasActions) {
        Dependency::ptr self = selfProvide();
        provides_.push_back(self);
        Log(Log::DEBUG) << "debug: Package " << name_ << "::parseRequires: add self provides "
                        << *self;
    }
}
