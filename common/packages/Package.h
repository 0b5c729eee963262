#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/packages/Dependency.h"
#include "common/packages/FileDigest.h"
#include "common/packages/Version.h"

class Source;
class TiXmlElement;
namespace tinybind {
struct element_handle;
}

/// One package as the system knows it: installed, offered by the system's
/// package manager, listed in a build file, read from a package file or made
/// up by the repository. Identity (interned name, owned version,
/// architecture), file facts, four dependency lists and a few annotations.
///
/// Packages are not copied; the repository holds them and never deletes
/// them while dependencies point at them. One thread at a time.
class Package {
  public:
    /// The type letter; the character is the value.
    enum type_t : std::int32_t {
        NO_TYPE = 'n',     ///< no type yet
        BUILD = 'b',       ///< component or bootstrapper package of a build file
        THIRDPARTY = 't',  ///< package of a build's thirdparty section
        EXTRAS = 'x',      ///< package of a build's extras section
        EXTCATALOG = 'e',  ///< extension-catalogue package
        SYSTEM = 's',      ///< installed in the system
        UPSTREAM = 'u',    ///< offered by the system's package manager
        DUMMY = 'd',       ///< synthetic package
        REMOVED = 'z',     ///< dropped from the repository
    };
    typedef std::vector<Dependency::ptr> dependencies_t;
    /// The rules by which the versions in the package's relations compare:
    /// the RPM ones, or Debian's (as dpkg checks the relations of Debian
    /// packages).
    enum class RelationOrder : std::uint8_t { RPM, DEBIAN };

    /// Takes ownership of version (may be null: a package without version).
    Package(const std::string& name, Version* version);
    /// Parses versionText as a Version; throws "err_empty_version" when empty.
    Package(const std::string& name, const std::string& versionText);
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    virtual ~Package();

    /// The version; throws the null-pointer error for a package without one.
    virtual const Version& getVersion() const;
    bool hasVersion() const { return version_ != nullptr; }
    /// True when dependency matches one of the provides, in list order.
    virtual bool satisfies(const Dependency& dependency) const;
    /// Reading a package file is not possible for the base class: throws
    /// error::unclassified(REPEAT_USELESS, STATE_STABLE, SUPPORT_NEEDED) "err_basepkg_noread".
    virtual void readInfo();
    /// A text beginning with "/" gives a file dependency (mode 0, no digest),
    /// any other a logical one; owned by this package.
    virtual Dependency::ptr createDependency(std::string_view text);

    /// The factory by file suffix: ".rpm" gives an RPMPackage, ".deb" a
    /// DebPackage with a DebVersion; the file name is stored. Any other name
    /// throws `error` (no codes) "Unable to create package object from file
    /// <name>". Owned by the caller.
    static std::unique_ptr<Package> create(const std::string& name, const std::string& versionText,
                                           std::string fileName);
    /// Creates a package from a build file's "package" element (see
    /// PackageXml.cpp). A missing attribute logs a warning and throws
    /// error::repository() "err_bad_pkgtag"; a child of an extension
    /// package without a single text throws tinybind::err.
    static std::unique_ptr<Package> createFromXml(tinybind::element_handle element, type_t type);
    /// Reads one package description record from file (up to and including
    /// its "X:" line), adding 1 to *lineCounter per line read. Failures are
    /// error::repository() with an "err_cache_*" message and a context line
    /// naming the line. See PackageRecordReader.cpp.
    static std::unique_ptr<Package> createFromCache(std::FILE* file, int* lineCounter);

    const char* getName() const { return name_; }
    type_t getType() const { return type_; }
    RelationOrder relationOrder() const { return relationOrder_; }
    void setType(type_t type) { type_ = type; }
    const char* getArch() const { return arch_; }
    /// Interns the architecture; the empty text stores "noarch".
    void setArch(const std::string& arch);

    /// The file name; when empty it is first set to name "-" epoch-and-version
    /// (no release), or name "-(no version)" without a version.
    const std::string& getFileName();
    /// The text getFileName gives, without storing it: readers that share
    /// the package with others (the resolver's trials) leave it unchanged.
    std::string fileNameText() const;
    void setFileName(std::string fileName) { fileName_ = std::move(fileName); }
    std::uint64_t getBuildTime() const { return buildTime_; }
    /// Strict decimal text; "err_non_digit" on anything else.
    void setBuildTime(const std::string& text);
    std::int64_t getFileTime() const { return fileTime_; }
    void setFileTime(std::int64_t time) { fileTime_ = time; }
    std::int64_t getSize() const { return size_; }
    /// Strict decimal text; "err_non_digit" on anything else.
    void setSize(const std::string& text);
    const FileDigest& getMD5() const;
    /// 32 (MD5) or 64 (SHA-256) hexadecimal digits; null or empty clears.
    void setMD5(const char* text);

    /// The build-file element the package was made from; valid only while
    /// the package is created.
    const TiXmlElement* getElement() const { return element_; }
    void setElement(const TiXmlElement* element) { element_ = element; }
    Source* getSource() const { return source_; }
    void setSource(Source* source) { source_ = source; }

    /// Writes name ["-" version] ["." arch].
    std::ostream& print(std::ostream& out) const;
    std::string toString() const;

    /// Null or empty texts are ignored; addRequire also ignores "rpmlib(" texts
    /// and reads "a | b" as one requirement of alternatives.
    void addRequire(const char* text);
    void addProvide(const char* text);
    void addConflict(const char* text);
    void addObsolete(const char* text);
    /// The same for texts that are not NUL-terminated (a field of a line).
    void addRequire(std::string_view text);
    void addConflict(std::string_view text);
    void addProvideDependency(const Dependency::ptr& dependency);
    /// The same for a requirement, a conflict and an obsolete that the
    /// caller made, owned by this package: readers that split the text
    /// themselves.
    void addRequireDependency(Dependency::ptr dependency);
    void addConflictDependency(Dependency::ptr dependency);
    void addObsoleteDependency(Dependency::ptr dependency);
    /// Room for that many more entries in each list, for readers that know
    /// the counts before they add the entries.
    void reserveDependencies(std::size_t requires, std::size_t provides, std::size_t conflicts);

    const dependencies_t& getRequires() const { return requires_; }
    const dependencies_t& getProvides() const { return provides_; }
    const dependencies_t& getConflicts() const { return conflicts_; }
    const dependencies_t& getObsoletes() const { return obsoletes_; }
    /// The entry at index, or an empty pointer past the end.
    Dependency::ptr getRequire(unsigned index) const;
    Dependency::ptr getProvide(unsigned index) const;
    Dependency::ptr getConflict(unsigned index) const;
    Dependency::ptr getObsolete(unsigned index) const;
    void removeRequire(unsigned index);
    void clearDependencies();
    /// Replaces this package's four lists by the other's entries (shared).
    void takeDependencies(const Package& other);
    /// The provide "name = version", made on first use; not added to a list.
    Dependency::ptr selfProvide();
    /// True when a require of this package lists a provide of other among
    /// its own resolved providers (the repository's resolution is asked
    /// with Repository::requiresFrom).
    bool requiresFrom(const Package& other) const;

    void setProperty(const std::string& name, const std::string& value);
    /// The value, or the empty text.
    std::string getProperty(const std::string& name) const;
    /// The text with each "[property]" replaced by that property's value.
    /// A name that is no property stays as written (logged at debug level);
    /// values are not scanned again.
    std::string evaluateString(const std::string& text) const;
    /// The same with each value passed through transform first (shell_quote
    /// for a text that becomes a command line).
    std::string evaluateString(
        const std::string& text,
        const std::function<std::string(const std::string&)>& transform) const;
    /// Adds each comma-separated piece (empty pieces too).
    void setClasses(const std::string& text);
    const std::set<std::string>& getClasses() const;

    /// Accepts or refuses packages in the repository's filtered search.
    class Predicate {
      public:
        virtual ~Predicate() = default;
        virtual bool operator()(const Package& package) const = 0;
    };

    /// Reads the "requires", "provides", "conflicts" and "obsoletes" children
    /// of the package's element; adds the self provide when the package has a
    /// file name or an "actions" child.
    void parseRequires();

  protected:
    /// For a class whose relations compare in another order.
    Package(const std::string& name, Version* version, RelationOrder order);

  private:
    /// What only some packages have (packages of build files, package
    /// files): made when first set, so that the many installed and offered
    /// packages of a repository carry one pointer for all of it.
    struct Extras {
        FileDigest md5;
        std::map<std::string, std::string> properties;
        std::set<std::string> classes;
    };

    void addDependency(dependencies_t& list, std::string_view text);
    Extras& extras();

    const char* name_;
    std::unique_ptr<Version> version_;
    type_t type_ = NO_TYPE;
    RelationOrder relationOrder_ = RelationOrder::RPM;  // beside type_: in its padding
    const char* arch_;
    std::uint64_t buildTime_ = 0;
    std::string fileName_;
    std::int64_t fileTime_ = 0;
    std::int64_t size_ = 0;
    const TiXmlElement* element_ = nullptr;
    dependencies_t requires_, provides_, conflicts_, obsoletes_;
    std::unique_ptr<Extras> extras_;
    Source* source_ = nullptr;
    Dependency::ptr selfProvideCache_;
};

std::ostream& operator<<(std::ostream& out, const Package& package);

/// Matches packages by name and, when the wanted architecture is not empty,
/// by architecture.
struct NameArchMatch {
    NameArchMatch(std::string name, std::string arch = std::string())
        : name(std::move(name)), arch(std::move(arch)) {}
    bool operator()(const Package& package) const {
        return name == package.getName() && (arch.empty() || arch == package.getArch());
    }
    std::string name;
    std::string arch;
};
