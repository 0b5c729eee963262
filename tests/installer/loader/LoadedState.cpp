/*
 * Turns the loaded objects into plain text that can be compared line by line. The full dump writes
 * the releases, then the tree, the installation types and the sources, each under its own heading,
 * and reuses the two narrower dumps for the middle parts. Nodes are told apart by casting, and
 * groups recurse with a deeper indent. Optional attributes appear only when they are set, so any
 * change to a word, a space or the order here changes the texts that tests compare with.
 */
#include "tests/installer/loader/LoadedState.h"

#include <boost/pointer_cast.hpp>
#include <sstream>

#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"
#include "installer/repos/SourceManager.h"
#include "installer/repos/SourceVexon.h"

namespace {

// Puts the separator before a name only once the text is non-empty: "a" and "b" give "a,b", and an
// empty list gives "". An empty first name leaves no trace, so "" and "b" give just "b".
std::string joined(const std::vector<std::string>& names, const char* separator = ",") {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
    return text;
}

// Writes one line per component. The hidden mark, templates, examinations and actions are left out
// when there are none, but "packages=" is written even for an empty list.
void dumpComponent(std::ostream& out, const DwComponent& c, const std::string& indent) {
    out << indent << "component " << c.getProductId() << "/" << c.getName() << " ("
        << c.getBuild()->config << ")";
    if (c.hidden) out << " hidden";
    if (!c.os_templates.empty()) out << " templates=" << joined(c.os_templates);
    std::vector<std::string> packages;
    for (const Package* package : c.packages) packages.push_back(package->getName());
    out << " packages=" << joined(packages);
    for (const Examination& examination : c.examinations)
        out << " examine=" << examination.scope << ":" << examination.location
            << examination.script;
    for (const Bootstrapper::action_ptr& action : c.actions)
        out << " action=" << action->sequence << "/" << action->stage << "/"
            << action->sequence_order;
    out << "\n";
}

// Tries each node kind in turn, since a cast to the wrong kind gives null; a node of none of the
// three kinds prints nothing. Only groups recurse, because the alternatives of a radio group are
// already components. Each level adds two spaces, so a component in a top-level group starts at
// column four.
void dumpNode(std::ostream& out, const DwCompNode::ptr& node, const std::string& indent) {
    if (auto component = boost::dynamic_pointer_cast<DwComponent>(node)) {
        dumpComponent(out, *component, indent);
    } else if (auto radio = boost::dynamic_pointer_cast<DwRadioGroup>(node)) {
        out << indent << "radio " << radio->getProductId() << "/" << radio->getName()
            << " default=" << radio->getDefaultName();
        if (radio->hasSwitchRules()) out << " switch-rules";
        out << "\n";
        for (const DwComponent::ptr& alternative : radio->getAlternatives())
            dumpComponent(out, *alternative, indent + "  ");
    } else if (auto group = boost::dynamic_pointer_cast<DwSubGroup>(node)) {
        out << indent << "group " << group->getProductId() << "/" << group->getName() << "\n";
        for (const DwCompNode::ptr& child : group->getChildren())
            dumpNode(out, child, indent + "  ");
    }
}

// Gives each action in full, with the name of its parent, but packages and examinations only as
// counts; the component lines carry their details.
void dumpBuild(std::ostream& out, const Build& build) {
    out << "    chosen " << build;
    for (const Bootstrapper::action_ptr& action : build.actions)
        out << " action=" << action->sequence << "/" << action->stage << "/"
            << action->sequence_order << "/" << action->parent_name;
    out << " packages=" << build.packages.size() << " examinations=" << build.examinations.size()
        << "\n";
}

// Lists every release it is handed, selected or not, but only those builds that have a build file,
// so a release without one shows just its own line.
void dumpReleases(std::ostream& out, BuildManager& catalogue) {
    out << "releases:\n";
    for (const BuildManager::release_ptr& release : catalogue.getReleases(true)) {
        out << "  " << release->id << " of " << release->product->id << " " << release->version
            << (release->selected ? " selected" : "") << " state=" << release->release_state;
        // The update mode is asked for and shown only when the release is actual; other lines end
        // after the state.
        if (release->isActual()) out << " mode=" << release->getUpdateModeText();
        out << "\n";
        for (const boost::shared_ptr<Build>& build : release->builds)
            if (build->build_file) dumpBuild(out, *build);
    }
    // Add-ons come after all the releases. The heading line is written per build, not per add-on:
    // two builds with files give two headings, each naming the release of its build, and an add-on
    // without such a build is not mentioned.
    for (const BuildManager::addon_ptr& addon : catalogue.getAddons())
        for (const boost::shared_ptr<Build>& build : addon->builds)
            if (build->build_file) {
                out << "  addon " << addon->id << " of release " << build->getRelease()->id << "\n";
                dumpBuild(out, *build);
            }
}

}  // namespace

// Starts at two spaces so that the nodes sit below the "tree:" heading of the full dump.
std::string dumpTree(const ComponentManager& components) {
    std::ostringstream out;
    for (const DwCompNode::ptr& node : components.getNodes()) dumpNode(out, node, "  ");
    return out.str();
}

// One line per product. Names of a type are joined by "|" and its components by ",", so names "a"
// and "b" with components "x" and "y" read "a|b/", the kind, then "[x,y]"; the brackets vanish
// when there are no components. Without products the result is empty, which in the full dump puts
// "sources:" directly below the "installation types:" heading.
std::string dumpInstTypes(const ComponentManager& components) {
    std::ostringstream out;
    for (const InstTypes::product_t& product : components.getInstTypes().products()) {
        out << "  " << product.prod_id << ":";
        for (const InstTypes::type_t& type : product.types) {
            out << " " << joined(type.names, "|") << "/" << type.kind;
            if (!type.components.empty()) out << "[" << joined(type.components) << "]";
        }
        out << "\n";
    }
    return out.str();
}

std::string dumpLoadedState(BuildManager* catalogue, const ComponentManager& components,
                            const SourceManager& sources) {
    std::ostringstream out;
    if (catalogue != nullptr) dumpReleases(out, *catalogue);
    out << "tree:\n" << dumpTree(components);
    out << "installation types:\n" << dumpInstTypes(components);
    out << "sources:\n";
    for (const std::shared_ptr<Source>& source : sources.getSources()) {
        // A source of another type yields null here and is skipped, so the dump shows product
        // sources only.
        const auto* product = dynamic_cast<const SourceVexon*>(source.get());
        if (product == nullptr) continue;
        out << "  " << product->getKind() << (product->isPersistent() ? " persistent" : "") << ":\n"
            << product->getSourceLine() << "\n";
    }
    // This line comes last and is written even when no source was listed.
    out << "template: " << sources.getOsTemplateInfo().getNames().size() << " names, name '"
        << sources.getOsTemplateInfo().getName() << "'\n";
    return out.str();
}
