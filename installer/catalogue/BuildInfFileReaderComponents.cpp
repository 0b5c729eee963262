// Reading the components, includes, groups, installation types,
// examinations and bootstrappers of a build file.
#include <tinyxml.h>

#include <boost/make_shared.hpp>
#include <exception>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/FieldSplit.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/BuildInfFileReader.h"

// Turns the parts of a build file that describe what can be installed into plain records:
// components, includes, groups, installation types, examinations and bootstrappers. readComponent
// takes one component through its classes, bootstrapper, key packages, relations and own packages,
// and only then can tell whether it has enough to be kept. Packages come from createPackage, which
// leaves them owned by the record, so the lists here hold plain pointers. Elements needed after
// the document is gone are kept as detached copies. A refused element throws and ends the read of
// the file.
BuildInfFile::component_t::ptr BuildInfFileReader::readComponent(const TiXmlElement* element) {
    auto component = boost::make_shared<component_t>();
    // Support for removal is on unless the text is exactly false, so an absent attribute means
    // yes; the three flags below work the other way and need exactly true.
    component->uninstall_support = !attributeIs(element, "uninstall_support", "false");
    component->name = required(element, "name");
    component->description = required(element, "description");
    // The description must be present but may be empty; a component named db then shows as "db
    // (description empty)".
    if (component->description.empty())
        component->description = component->name + " (description empty)";
    readClasses(element, *component);
    component->hidden = attributeIs(element, "hidden", "true");
    component->show_installed_hidden = attributeIs(element, "show_installed_hidden", "true");
    component->deny_implicit_removal = attributeIs(element, "deny_implicit_removal", "true");
    component->environment = optional(element, "environment");
    if (const TiXmlElement* bootstrapper = element->FirstChildElement("bootstrapper")) {
        Log(Log::DEBUG) << "parse bootstrapper for component " << component->name;
        component->bootstrapper_element =
            readBootstrapper(bootstrapper, component->bootstrapperPackages);
    }
    readPackageEntries(element, *component);
    readComponentLists(element, *component);
    readComponentPackages(element, *component);
    for (const TiXmlElement* examine : tinybind::children(element, "examine"))
        component->examinations.push_back(readExamine(examine));
    // Tested after all three lists have been filled. Bootstrapper packages do not count, so a
    // component with nothing else is dropped by returning null, which readComponents skips.
    if (component->packages.empty() && component->package_entries.empty() &&
        component->os_templates.empty()) {
        Log(Log::OPERATOR) << "Warning: component " << component->name
                        << " have no build or keypackages, ignore.";
        return nullptr;
    }
    return component;
}

BuildInfFile::component_t::ptr BuildInfFileReader::readInclude(const TiXmlElement* element) {
    // An empty name would be accepted as a safe path and asked of the mirror.
    refuseUnless(!required(element, "config").empty(), element, "config",
                 "the included file must be named");
    auto include = boost::make_shared<component_t>();
    include->name = BuildInfFile::INCLUDE_NAME;
    include->description = relativePath(element, "config");
    return include;
}

// Classes go into a set, so a name listed twice is stored once; an absent or empty attribute
// leaves the set empty.
void BuildInfFileReader::readClasses(const TiXmlElement* element, component_t& component) {
    const std::string classes = optional(element, "classes");
    if (classes.empty()) return;
    std::string failure;
    // A failed split ends in one of two ways: an error object gets the component and place added
    // and travels on, while another standard exception is first reduced to its text and thrown as
    // a new reading error below.
    try {
        for (const std::string& name : splitCsvLine(classes)) component.classes.insert(name);
        return;
    } catch (error& e) {
        e.push_back(error::REPOSITORY, error::REPEAT_USELESS, error::STATE_STABLE,
                    error::SUPPORT_NEEDED);
        e << format_text("Failed to parse list of classes for product component '%s'.",
                         component.name)
          << where(element);
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    throw readingError(
        format_text("Failed to parse list of classes for product component '%s'.", component.name) +
            " " + failure,
        element);
}

void BuildInfFileReader::readPackageEntries(const TiXmlElement* element, component_t& component) {
    for (const TiXmlElement* keys : tinybind::children(element, "keypackages")) {
        BuildInfFile::package_entry entry;
        for (const TiXmlElement* key : tinybind::children(keys, "keypackage"))
            entry.keypackages.push_back(required(key, "name"));
        for (const TiXmlElement* key : tinybind::children(keys, "nokeypackage"))
            entry.nokeypackages.push_back(required(key, "name"));
        for (const TiXmlElement* key : tinybind::children(keys, "keyprovide"))
            entry.keyprovides.push_back(required(key, "name"));
        // One filled list is enough, but an entry with all three empty would name nothing to look
        // for. The place reported is that of the keypackages element, not of the component.
        if (entry.keypackages.empty() && entry.nokeypackages.empty() && entry.keyprovides.empty())
            throw readingError(format_message("err_binf3_compkey", component.name), keys);
        component.package_entries.push_back(entry);
    }
}

// A nameless expackage or rmpackage is stored as an empty string, whereas a kotemplate without a
// name is refused.
void BuildInfFileReader::readComponentLists(const TiXmlElement* element, component_t& component) {
    if (const TiXmlElement* list = element->FirstChildElement("expackages")) {
        for (const TiXmlElement* package : tinybind::children(list, "expackage"))
            component.expackages.push_back(optional(package, "name"));
    }
    if (const TiXmlElement* list = element->FirstChildElement("rmpackages")) {
        for (const TiXmlElement* package : tinybind::children(list, "rmpackage"))
            component.rmpackages.push_back(optional(package, "name"));
    }
    for (const TiXmlElement* os_template : tinybind::children(element, "kotemplate"))
        component.os_templates.push_back(required(os_template, "name"));
    const std::pair<const char*, std::vector<std::string>*> relations[] = {
        {"requires", &component.requires_components},
        {"hardwired_with", &component.hardwired_with},
        {"conflicts", &component.conflicts}};
    for (const auto& relation : relations) {
        for (const TiXmlElement* child : tinybind::children(element, relation.first)) {
            const std::string name = firstText(child);
            // A relation element without text adds nothing.
            if (!name.empty()) relation.second->push_back(name);
        }
    }
}

void BuildInfFileReader::readComponentPackages(const TiXmlElement* element,
                                               component_t& component) {
    for (const TiXmlElement* package : tinybind::children(element, "package")) {
        component.packages.push_back(createPackage(package, Package::BUILD));
        // With several packages the last one that has settings wins: if the first and third of
        // three carry them, the third's copy stays, and a later package without settings does not
        // clear it.
        if (const TiXmlElement* settings = package->FirstChildElement("settings"))
            component.settings = copyOf(settings);
    }
}

void BuildInfFileReader::readInstallationTypes(const TiXmlElement* root) {
    const TiXmlElement* types = root->FirstChildElement("installation_types");
    if (types == nullptr) return;
    for (const TiXmlElement* type : tinybind::children(types, "type")) {
        BuildInfFile::insttype_t insttype;
        insttype.name = optional(type, "name");
        insttype.description = optional(type, "description");
        for (const TiXmlElement* component : tinybind::children(type, "component")) {
            insttype.components.push_back(tinybind::get_text(component));
            // The name is stored before it is tested, but insttype is still local, so a throw
            // leaves no half-read type in the record.
            if (insttype.components.back().empty()) throw internalError(__LINE__, component);
        }
        if (insttype.components.empty()) throw internalError(__LINE__, type);
        record_.installation_types.push_back(insttype);
    }
}

// Calls readGroup, which calls back for the nested groups, so the recursion follows the nesting of
// the document and ends at groups without group children.
void BuildInfFileReader::readGroups(const TiXmlElement* parent,
                                    std::vector<BuildInfFile::group_t>& groups) {
    for (const TiXmlElement* group : tinybind::children(parent, "group"))
        groups.push_back(readGroup(group));
}

BuildInfFile::group_t BuildInfFileReader::readGroup(const TiXmlElement* element) {
    BuildInfFile::group_t group;
    group.radio = attributeIs(element, "type", "radio");
    group.description = optional(element, "description");
    group.name = optional(element, "name");
    for (const TiXmlElement* member : tinybind::children(element, "component")) {
        group.components.push_back(tinybind::get_attribute(member, "name"));
        // The last default wins: with members a, b and c where a and c are marked, c is kept.
        if (attributeIs(member, "default", "true"))
            group.default_component = group.components.back();
    }
    if (const TiXmlElement* rules = element->FirstChildElement("switch_rules")) {
        // Set even when no allow child follows, so an empty rule list can be told from having no
        // rules element at all.
        group.has_switch_rules = true;
        for (const TiXmlElement* allow : tinybind::children(rules, "allow"))
            group.switch_rules.push_back({optional(allow, "from"), optional(allow, "to")});
    }
    readGroups(element, group.subgroups);
    return group;
}

BuildInfFile::examine_t BuildInfFileReader::readExamine(const TiXmlElement* element) {
    BuildInfFile::examine_t examine;
    examine.scope = required(element, "scope");
    examine.name = required(element, "name");
    // Enforces presence, since relativePath takes an absent script for empty text; launcher has no
    // such call and may be absent.
    required(element, "script");
    examine.script = relativePath(element, "script");
    examine.launcher = relativePath(element, "launcher");
    examine.options = optional(element, "options");
    examine.always = yesOrTrue(element, "always");
    return examine;
}

// Only the packages are taken out here; the action children stay in the returned copy for a later
// reader.
BuildInfFile::element_copy_t BuildInfFileReader::readBootstrapper(const TiXmlElement* element,
                                                                  cpkgs_t& packages) {
    for (const TiXmlElement* child : tinybind::children(element, "package")) {
        const Package* package = createPackage(child, Package::BUILD);
        packages.push_back(package);
        Log(Log::DEBUG) << " add package " << package->fileNameText();
    }
    Log(Log::DEBUG) << packages.size() << " build packages added from bootstrapper";
    return copyOf(element);
}
