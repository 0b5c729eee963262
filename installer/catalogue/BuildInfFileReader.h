#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/packages/Package.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildReadContext.h"

class TiXmlElement;
class error;

/// Fills one BuildInfFile from its .build.inf3 document (the work of the
/// record's constructor). Every refusal names the file and the row and
/// column of the element it concerns; values that later become paths, ids
/// or lines of package-manager configuration are checked here, when the
/// place they came from is still known.
class BuildInfFileReader {
  public:
    BuildInfFileReader(BuildInfFile& record, const std::string& path,
                       const BuildReadContext& context);
    /// Reads the file; throws error::repository() or tinybind::err.
    void read();

  private:
    typedef BuildInfFile::component_t component_t;

    // Whole file (BuildInfFileReader.cpp)
    void readRoot(const TiXmlElement* root);
    void readBody(const TiXmlElement* root);
    void readOsAttributes(const TiXmlElement* root);
    void readProductSection(const TiXmlElement* root);
    void readProduct(const TiXmlElement* root);
    void fallBackToCatalogueRelease();
    void readComponents(const TiXmlElement* root);
    void readRepositories(const TiXmlElement* root);
    void readRepo(const TiXmlElement* element, const char* dir_attribute,
                  BuildInfFile::repo_t& repo);
    void readThirdparty(const TiXmlElement* root);
    void readNameLists(const TiXmlElement* root);
    void readFlags(const TiXmlElement* root);
    void readAptSources(const TiXmlElement* root);

    // Components, groups, types, examinations, bootstrapper
    // (BuildInfFileReaderComponents.cpp)
    BuildInfFile::component_t::ptr readComponent(const TiXmlElement* element);
    BuildInfFile::component_t::ptr readInclude(const TiXmlElement* element);
    void readClasses(const TiXmlElement* element, component_t& component);
    void readPackageEntries(const TiXmlElement* element, component_t& component);
    void readComponentPackages(const TiXmlElement* element, component_t& component);
    void readComponentLists(const TiXmlElement* element, component_t& component);
    void readInstallationTypes(const TiXmlElement* root);
    void readGroups(const TiXmlElement* parent, std::vector<BuildInfFile::group_t>& groups);
    BuildInfFile::group_t readGroup(const TiXmlElement* element);
    BuildInfFile::examine_t readExamine(const TiXmlElement* element);
    /// Appends the bootstrapper's packages to packages; returns a copy of the
    /// element for its actions.
    BuildInfFile::element_copy_t readBootstrapper(const TiXmlElement* element, cpkgs_t& packages);

    // The extension catalogue (BuildInfFileReaderExtCatalog.cpp)
    void readExtCatalog(const TiXmlElement* root);
    void addExtCatalogPackages(const TiXmlElement* templ, const std::string& url);

    // Shared steps (BuildInfFileReaderValues.cpp)
    /// " (<path>: element '<name>', row <r>, col <c>)".
    std::string where(const TiXmlElement* element) const;
    /// error::repository() with text followed by where(element).
    error readingError(const std::string& text, const TiXmlElement* element) const;
    /// The attribute's value; missing: "err_missing_attr" with the place.
    std::string required(const TiXmlElement* element, const char* name) const;
    /// The attribute's value or the empty text.
    static std::string optional(const TiXmlElement* element, const char* name);
    /// optional() refused unless isSafeMirrorPath; the empty text passes.
    std::string relativePath(const TiXmlElement* element, const char* name) const;
    /// optional() refused unless an absolute path without a ".." component
    /// or control characters (a place on the server); the empty text passes.
    std::string absolutePath(const TiXmlElement* element, const char* name) const;
    /// optional() refused when it holds control characters.
    std::string configLine(const TiXmlElement* element, const char* name) const;
    /// optional() refused unless empty or isSafeId.
    std::string safeId(const TiXmlElement* element, const char* name) const;
    /// Refuses value (named by attribute) unless ok.
    void refuseUnless(bool ok, const TiXmlElement* element, const char* attribute,
                      const char* rule) const;
    /// True when the attribute is exactly "yes" or "true".
    static bool yesOrTrue(const TiXmlElement* element, const char* name);
    /// True when the attribute is exactly value.
    static bool attributeIs(const TiXmlElement* element, const char* name, const char* value);
    /// The text of the element's first text child, empty without one.
    static std::string firstText(const TiXmlElement* element);
    /// A detached deep copy of element.
    static BuildInfFile::element_copy_t copyOf(const TiXmlElement* element);
    /// A package of a "package" element, owned by the record; a refused
    /// element is the reading error with its place.
    const Package* createPackage(const TiXmlElement* element, Package::type_t type);
    /// Appends the internal error's place to it.
    error internalError(int line, const TiXmlElement* element) const;

    BuildInfFile& record_;
    std::string path_;
    const BuildReadContext& context_;
};
