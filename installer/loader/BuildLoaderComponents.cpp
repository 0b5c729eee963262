// The build loader's half that makes the component tree: components of the
// build files, their settings and actions, and the groups at commit.
#include <tinyxml.h>

#include <algorithm>
#include <boost/make_shared.hpp>

#include "common/base/Log.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/BootstrapperExecCmd.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/loader/BuildLoader.h"
#include "installer/loader/ComponentParamOwner.h"
#include "installer/settings/ParamManager.h"

namespace {

// Turns the component records of a build file into DwComponent objects during the walk and
// arranges them as a tree at commit. loadComponents handles one build at a time, filling
// componentIndex and then adding the build to loadedBuilds. buildTree goes through those builds,
// makes their groups from the index and marks what they take as used, so that the remaining
// components can go to the top level. The index is shared by the builds, which is how an add-on
// can replace a component of a release.
const char* const kPageFoundry = "pagefoundry";
// Used for generated template names when the build file gives no prefix of its own.
const char* const kDefaultTemplatePrefix = "vexon8";

}  // namespace

// The result points into the componentIndex vector and is valid only until an entry is added;
// callers use it at once. Null means that the product has no component of that name.
BuildLoader::IndexEntry* BuildLoader::findComponent(const std::string& product_id,
                                                    const std::string& name) {
    for (IndexEntry& entry : componentIndex)
        if (entry.component->getName() == name && entry.component->getProductId() == product_id)
            return &entry;
    return nullptr;
}

void BuildLoader::loadComponents(const boost::shared_ptr<Build>& build, LoadMode mode,
                                 Source& source) {
    const BuildInfFile& file = *build->build_file;
    Log(Log::DEBUG) << "Load components from build " << build->config;
    Log(Log::DEBUG) << "Debug: from inf " << file.components.size() << " components";
    for (const BuildInfFile::component_t::ptr& record : file.components)
        Log(Log::DEBUG) << record->name;
    for (const BuildInfFile::component_t::ptr& record : file.components)
        loadComponent(build, *record, mode, source);
    Log(Log::DEBUG) << "Debug: after create DwComponent objects: " << componentIndex.size()
                    << " components";
    for (const IndexEntry& entry : componentIndex) Log(Log::DEBUG) << entry.component->getName();
    // Added after the components, so a build whose loading threw has no part in buildTree.
    loadedBuilds.push_back(build);
}

void BuildLoader::loadComponent(const boost::shared_ptr<Build>& build,
                                const BuildInfFile::component_t& record, LoadMode mode,
                                Source& source) {
    // Not const, because dropFromInstallationTypes changes the file's installation types.
    BuildInfFile& file = *build->build_file;
    if (record.isInclude()) {
        fileFetcher->getFile(record.description);
        throw error() << "  included components inside .build.inf3 temporary not supported";
    }
    // Skipped before an index entry is made, so a group that names this component finds nothing,
    // logs it and goes on.
    if (pageFoundrySelected && file.product_id == "vexon" && record.name == kPageFoundry) {
        Log(Log::DEBUG) << "Skip component " << record.name << " by some hack";
        return;
    }
    auto component = boost::make_shared<DwComponent>(build, record.name, record.description,
                                                     record.environment, record.package_entries);
    IndexEntry* existing = findComponent(component->getProductId(), record.name);
    // What is in the index wins over a release, while an add-on wins over the index. For example,
    // when an add-on brings the "base" of a product whose release has already loaded one, the
    // add-on's takes its place; a second release with the same product and "base" is skipped.
    if (existing != nullptr && mode == MODE_RELEASE) {
        Log(Log::INFO) << "Skip component " << existing->component->getName() << " from "
                       << build->config << " - it has already come from <include> or addon";
        return;
    }
    if (mode == MODE_LAZY_ADDON) component->lazy_addon_build = build;
    // Tested before copyRecord, so an incompatible component registers no packages and creates no
    // settings. When it comes from an add-on, the entry already in the index stays as it is.
    if (!DwComponent::isEnvironmentCompatible(record.environment, settings.system.environment())) {
        Log(Log::INFO) << "Skip component " << record.name << " because incompatible environment";
        dropFromInstallationTypes(file, record.name);
        return;
    }
    copyRecord(build, record, component, source);
    if (existing == nullptr) {
        componentIndex.push_back({component, false});
    } else {
        Log(Log::INFO) << "Overwrite component " << record.name
                       << " with component from <include> or addon at " << build->config;
        // Replaced in place, so the entry keeps its position and with it the order at the top
        // level. Groups are made only at commit and therefore see the new component.
        existing->component = component;
    }
}

// Strikes each occurrence of the name from the types of this one file. loadInstallationTypes reads
// the same object later, so the types it hands on do not name a component that was left out of the
// index.
void BuildLoader::dropFromInstallationTypes(BuildInfFile& file, const std::string& name) {
    for (BuildInfFile::insttype_t& type : file.installation_types) {
        std::vector<std::string>& names = type.components;
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
    }
    Log(Log::DEBUG) << "Removed component " << name << " from all installation types";
}

void BuildLoader::copyRecord(const boost::shared_ptr<Build>& build,
                             const BuildInfFile::component_t& record,
                             const DwComponent::ptr& component, Source& source) {
    const BuildInfFile& file = *build->build_file;
    // The record is the component's Component part as the build file says
    // it; the loader then applies the run's view of it.
    static_cast<Component&>(*component) = record;
    // Has to follow the assignment above, which would overwrite it. A component recorded as hidden
    // becomes visible when show_hidden is set; one not hidden stays visible in either case.
    component->hidden = record.hidden && !settings.show_hidden;
    // The assignment brought the record's templates along; they are cleared so that a build
    // without a template suffix ends up with none, and otherwise set anew below.
    component->os_templates.clear();
    if (!file.os_template_suffix.empty())
        setComponentOsTemplates(*component, record.os_templates, file.os_template_prefix);
    // These are the component's own copies of the examinations, so the record in the build file
    // keeps its locations.
    for (Examination& examination : component->examinations)
        examination.location = folderOf(build->config);
    for (const Package* package : record.packages) registerPackage(source, package);
    for (const Package* package : record.bootstrapperPackages) registerPackage(source, package);
    if (record.bootstrapper_element)
        Bootstrapper::loadActions(component->actions, record.bootstrapper_element.get(),
                                  record.name, build->config);
    // Without a ParamManager the settings are skipped and the component is loaded all the same.
    if (record.settings && paramManager != nullptr) loadSettings(build, record, component);
}

void BuildLoader::loadSettings(const boost::shared_ptr<Build>& build,
                               const BuildInfFile::component_t& record,
                               const DwComponent::ptr& component) {
    // This local pointer hides the loader's member of the same name for the rest of the method.
    const TiXmlElement* settings = record.settings.get();
    // Put together before the call so that both handlers can name the component, the file and the
    // position of the element.
    const std::string place = "the settings of the component " + record.name + " (" +
                              build->config + ": element 'settings', row " +
                              std::to_string(settings->Row()) + ", col " +
                              std::to_string(settings->Column()) + ")";
    try {
        // The owner holds a shared pointer to the component, so the component lives at least as
        // long as the owner does.
        paramManager->createAll(std::make_shared<ComponentParamOwner>(component), settings);
    } catch (const tinybind::err& failure) {
        error e = error::repository();
        e << failure.message << " in " << place;
        throw e;
    } catch (error& e) {
        // Caught by reference and thrown on with a bare throw, so the additions go into the
        // original error and its actual type is kept.
        e.push_back(error::REPOSITORY);
        e << "Error in " << place;
        throw;
    }
}

void BuildLoader::setComponentOsTemplates(DwComponent& component,
                                          const std::vector<std::string>& templates,
                                          const std::string& prefix) {
    // Templates named by the record are taken as they are, without the prefix.
    if (!templates.empty()) {
        component.os_templates = templates;
        return;
    }
    // With an empty prefix, "base" gives "vexon8" and a component "web" gives "vexon8-web"; with
    // the prefix "abc" they give "abc" and "abc-web".
    const std::string base = prefix.empty() ? kDefaultTemplatePrefix : prefix;
    const std::string name = component.name == "base" ? base : base + "-" + component.name;
    Log(Log::DEBUG) << "Ko template name for component " << component.name
                    << " was generated: " << name;
    component.os_templates.assign(1, name);
}

DwGroup::ptr BuildLoader::makeGroup(const BuildInfFile::group_t& record,
                                    const boost::shared_ptr<Build>& build) {
    const boost::shared_ptr<Release> release = build->getRelease();
    // Groups look up their components by product id and name, so they can take in components that
    // another build of the same product loaded. Without a release or product the id is empty and
    // matches only components whose product id is empty too.
    const std::string product_id = release && release->product ? release->product->id : "";
    if (record.radio) {
        auto group = boost::make_shared<DwRadioGroup>(record.name, record.description, build,
                                                      record.default_component);
        // The flag is set apart from the rules, so a record can have it with an empty list of
        // rules.
        if (record.has_switch_rules) group->setHasSwitchRules();
        for (const BuildInfFile::switch_rule_t& rule : record.switch_rules)
            group->addAllowedSwitch(rule.from, rule.to);
        for (const std::string& name : record.components) {
            IndexEntry* entry = findComponent(product_id, name);
            if (entry == nullptr) {
                Log(Log::DEBUG) << "components group warning: unable to find specified component "
                                << name << " for group " << record.name << ", ignore";
                continue;
            }
            group->addComponent(entry->component);
            // Keeps the component off the top level in buildTree. The mark does not stop a further
            // group from taking the same component.
            entry->used = true;
        }
        return group;
    }
    auto group = boost::make_shared<DwSubGroup>(record.name, record.description, build);
    for (const std::string& name : record.components) {
        IndexEntry* entry = findComponent(product_id, name);
        if (entry == nullptr) {
            Log(Log::DEBUG) << "Components grouping warning: unable to find component with name "
                            << name << " for group '" << record.name << "'";
            // An unknown name is no error: the component may have been skipped for its
            // environment, and the group is made from the others.
            continue;
        }
        group->addChild(entry->component);
        entry->used = true;
    }
    // Subgroups are made by the same method to any depth and mark their components in the same
    // index. They are added even when empty, as the test in buildTree looks at the outermost
    // groups alone.
    for (const BuildInfFile::group_t& subgroup : record.subgroups)
        group->addChild(makeGroup(subgroup, build));
    return group;
}

void BuildLoader::buildTree() {
    // Has to finish for the whole list of builds before the index is read below, since makeGroup
    // sets the used marks; otherwise a grouped component would also appear at the top level.
    for (const boost::shared_ptr<Build>& build : loadedBuilds)
        for (const BuildInfFile::group_t& record : build->build_file->groups)
            groups.push_back(makeGroup(record, build));
    // Ungrouped components are added before the groups, in the order in which they first entered
    // the index.
    for (const IndexEntry& entry : componentIndex)
        if (!entry.used) componentManager->addNode(entry.component);
    // A group whose names were all unknown, and which has no subgroups, is left out of the tree.
    for (const DwGroup::ptr& group : groups)
        if (!group->isEmpty()) componentManager->addNode(group);
}
