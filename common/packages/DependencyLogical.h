#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/packages/Dependency.h"
#include "common/packages/Version.h"

/// A dependency on a name, optionally restricted by a version relation:
/// "perl", "libfoo >= 1.2-3", or in the Debian form "libfoo (>= 1.2)".
///
/// The relations of a Debian package (its owner's relationOrder()) are
/// checked as dpkg checks them: the versions compare in Debian's order
/// (a missing revision is older than any, "~" sorts before the end of the
/// text), and a provide without a version meets no requirement or conflict
/// with one. All others compare by the RPM rules (epochs, then versions,
/// then releases where both have one) and are met by a provide without a
/// version.
class DependencyLogical : public Dependency {
  public:
    /// Relation codes; NONE exactly when there is no version.
    enum Relation { NONE = 0, EQUAL = 1, LESS = 2, LESS_EQUAL = 3, GREATER_EQUAL = 4, GREATER = 5 };

    /// Parses text (see parse()). An empty text logs an error naming the
    /// owner and throws the internal error of this unit.
    DependencyLogical(std::string_view text, Package* owner);
    /// The name at a version (relation not NONE), as given: what parsing
    /// "name (OP version)" gives, without the text.
    DependencyLogical(std::string_view name, Relation relation, std::string_view version,
                      Package* owner);
    /// The owner, name, relation and a version of its own.
    DependencyLogical(const DependencyLogical& other);
    ~DependencyLogical() override;

    /// Replaces name, relation and version from a text: "name", "name OP
    /// version" (blanks around OP, OP one of = == < <= =< << > >= => >>) or
    /// "name (OP version)". Text without a recognisable relation is a name.
    /// An empty version text after the operator throws "err_empty_version".
    void parse(std::string_view text);

    std::string getName() const override { return name_; }
    /// The interned name.
    const char* getInternedName() const { return name_; }
    int getRelation() const { return relation_; }
    bool hasVersion() const { return version_ != nullptr; }
    /// The version; throws the null-pointer error when there is none.
    const Version& getVersion() const;

    using Dependency::hasSameName;
    using Dependency::matches;
    bool matches(const Dependency* other) const override;
    /// Whether a provide of this name with that relation and version (null
    /// exactly when the relation is NONE) meets this dependency: matches()
    /// for a provide known only by those.
    bool meets(int relation, const Version* version) const;
    /// This dependency's version against another's, in this dependency's
    /// order (see above): negative when this one is older. Both must have
    /// a version.
    int compareVersionWith(const DependencyLogical& other) const;
    /// Whether the versions compare in Debian's order.
    bool hasDebianOrder() const { return debianOrder_; }
    /// dependency as a logical one; null for another kind (or null).
    static const DependencyLogical* cast(const Dependency* dependency);
    /// The version pointer shared by the dependencies on the same version
    /// text; null without a version.
    const Version* sharedVersion() const { return version_; }
    std::size_t hash() const override;
    bool hasSameName(const Dependency* other) const override;
    bool isEqual(const ptr& other) const override;
    ptr clone() const override;
    void print(std::ostream& out) const override;

    /// The text between name and version for a relation code (" >= ").
    static const char* relationText(int relation);

  private:
    bool parseParenthesized(std::string_view text);
    int compareVersions(const Version& theirs) const;

    /// First, to share a word with the end of the base class.
    std::uint8_t relation_ = NONE;
    /// The owner's relations compare in Debian's order.
    bool debianOrder_;
    /// In RPM ordering, shared by every dependency on the same version text
    /// (see the pool in DependencyLogical.cpp); null without a version.
    const Version* version_ = nullptr;
    const char* name_;
};
