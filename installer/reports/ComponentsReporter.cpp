// The components listing: the components of the selected releases with their install modes,
// in text or XML.
#include "installer/reports/ComponentsReporter.h"

#include <tinyxml.h>

#include <boost/algorithm/string/join.hpp>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/text/XmlText.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/reports/ComponentOptionsPrinter.h"
#include "installer/reports/ComponentOptionsXml.h"
#include "installer/reports/ReportColumns.h"

namespace {

// The filter common to the text and the XML listing: without upgradableOnly each component passes,
// with it only those in UPGRADE mode.
bool listed(const DwComponent& component, bool upgradableOnly) {
    return !upgradableOnly || component.getInstallMode() == DwComponent::UPGRADE;
}

/// The text lines of the components, each with its settings when asked.
class TextComponentLines : public ComponentManager::Visitor {
  public:
    TextComponentLines(std::ostream& out, ParamManager& settings, bool upgradableOnly,
                       bool withSettings)
        : out_(out),
          settings_(settings),
          upgradable_only_(upgradableOnly),
          with_settings_(withSettings) {}

    void visit(const DwComponent::ptr& component) override {
        if (!listed(*component, upgradable_only_)) return;
        out_ << "  ";
        put_column(out_, component->name, 18);
        out_ << "[" << component->getInstallModeName() << "] - " << component->description << "\n";
        if (!with_settings_) return;
        // A new printer for each component, so that indentation and count start afresh. The
        // settings are walked again each time, and the printer picks out those that this component
        // owns.
        ComponentOptionsPrinter printer(component, out_);
        settings_.accept(printer, ParamPtr(), ParamManager::ALL);
        printed_ += printer.count();
    }
    void finish() override {
        // The total runs over all listed components, so the message comes once for a listing
        // without a single setting, not once per component. It goes to the log and not into out_.
        // The with_settings_ test is needed because printed_ also stays 0 when settings were not
        // asked for.
        if (with_settings_ && printed_ == 0)
            Log(Log::OPERATOR) << Messages().get("comps_no_options");
    }

  private:
    std::ostream& out_;
    ParamManager& settings_;
    bool upgradable_only_;
    bool with_settings_;
    int printed_ = 0;
};

/// Adds the components of one release to its "components" element.
class ComponentElements : public ComponentManager::Visitor {
  public:
    // Holds references to the list and the release, so it must not outlive either;
    // putComponentsXml() makes one for each selected release.
    ComponentElements(TiXmlElement& list, const Release& release, bool upgradableOnly,
                      ParamManager* settings)
        : list_(list), release_(release), upgradable_only_(upgradableOnly), settings_(settings) {}

    void visit(const DwComponent::ptr& component) override {
        const boost::shared_ptr<Release> owner =
            component->getBuild() ? component->getBuild()->getRelease() : nullptr;
        // The manager shows its components anew for each release, so those of other releases are
        // dropped here, by comparing ids. A component without a build, or whose build has no
        // release, appears under no release at all.
        if (!owner || owner->id != release_.id) return;
        if (!listed(*component, upgradable_only_)) return;
        TiXmlElement* element = add_xml_child(list_, "component");
        set_xml_attribute(*element, "id", component->name);
        // The classes "a" and "b" give "a,b"; no classes give an empty attribute.
        set_xml_attribute(*element, "classes", boost::algorithm::join(component->classes, ","));
        set_xml_attribute(*element, "action", component->getInstallModeName());
        set_xml_attribute(*element, "serverbuildtime",
                          std::to_string(component->getAvailableBuildTime()));
        set_xml_attribute(*element, "localbuildtime",
                          std::to_string(component->getInstalledBuildTime()));
        set_xml_attribute(*element, "serverversion", component->getAvailableVersion());
        set_xml_attribute(*element, "localversion", component->getInstalledVersion());
        // A fixed text, as is "keyupdate" below; neither is worked out from the component, except
        // that "keyupdate" is left out in ERROR mode.
        set_xml_attribute(*element, "kernelupdate", "false");
        if (component->getInstallMode() != DwComponent::ERROR)
            set_xml_attribute(*element, "keyupdate", "0");
        // Written only when it holds: a reader has to take a missing attribute as not required.
        if (component->isRequired()) set_xml_attribute(*element, "required", "true");
        add_xml_text_child(*element, "description", component->description);
        // Added even if all three lists are empty, so each component element has a "dependencies"
        // child.
        TiXmlElement* relations = add_xml_child(*element, "dependencies");
        addRelations(*relations, component->hardwired_with, "hardwired");
        addRelations(*relations, component->requires_components, "required");
        addRelations(*relations, component->conflicts, "conflict");
        if (settings_) {
            ComponentOptionsXml options(component, *element);
            settings_->accept(options, ParamPtr(), ParamManager::ALL);
        }
    }

  private:
    // Makes one "dependency" per name, in the order of the list. A name found in two of the lists
    // appears twice, told apart by its type.
    static void addRelations(TiXmlElement& relations, const std::vector<std::string>& names,
                             const char* type) {
        for (const std::string& name : names) {
            TiXmlElement* relation = add_xml_child(relations, "dependency");
            set_xml_attribute(*relation, "type", type);
            set_xml_attribute(*relation, "id", name);
        }
    }

    TiXmlElement& list_;
    const Release& release_;
    bool upgradable_only_;
    ParamManager* settings_;  ///< null: the settings are not listed
};

}  // namespace

// The report settings are copied, while the three managers are held through pointers and are used
// only once put() runs.
ComponentsReporter::ComponentsReporter(BuildManager* catalogue, ComponentManager* components,
                                       ParamManager* settings, const ReportSettings& report)
    : Reporter(STATUS_OK, "", ""),
      catalogue_(catalogue),
      components_(components),
      settings_(settings),
      report_(report) {}

// The format is chosen at the time of output and not at construction.
std::ostream& ComponentsReporter::put(std::ostream& out) const {
    const bool upgradable_only = report_.upgradable_only;
    return xml_output_enabled() ? putComponentsXml(out, upgradable_only)
                                : putText(out, upgradable_only);
}

std::ostream& ComponentsReporter::putText(std::ostream& out, bool upgradableOnly) const {
    // Settings are dereferenced here even when they are not to be shown; the XML path does so only
    // with show_settings. Unlike that path, this one does not filter by release itself and takes
    // the components as the manager presents them.
    TextComponentLines lines(out, *settings_, upgradableOnly, report_.show_settings);
    components_->accept(lines);
    return out << std::flush;
}

std::ostream& ComponentsReporter::putComponentsXml(std::ostream& out, bool upgradableOnly) const {
    TiXmlElement list("releases");
    for (const BuildManager::release_ptr& release : catalogue_->getReleases(true)) {
        // Unselected releases get no element, so with nothing selected the document carries an
        // empty "releases".
        if (!release->selected) continue;
        TiXmlElement* element = add_xml_child(list, "release");
        set_xml_attribute(*element, "id", release->id);
        set_xml_attribute(*element, "version", release->version.getEpochVersion());
        add_xml_text_child(*element, "description", release->name);
        // The null pointer is what tells ComponentElements to leave the settings out; &* turns the
        // checked pointer into the plain one it takes.
        ComponentElements components(*add_xml_child(*element, "components"), *release,
                                     upgradableOnly, report_.show_settings ? &*settings_ : nullptr);
        // Each selected release costs a full pass: 2 releases and 10 components make 20 visits, of
        // which ComponentElements keeps the matching ones.
        components_->accept(components);
    }
    return putXml(out, &list);
}
