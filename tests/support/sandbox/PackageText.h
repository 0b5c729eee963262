#pragma once

// Text helpers the repository makers share: checking a package description
// and converting its versions and relations.

#include <map>
#include <string>
#include <vector>

#include "tests/support/sandbox/PackageSpec.h"

namespace sandbox {

/// The text without leading and trailing blanks and tabs.
std::string trimmed(const std::string& text);

/// The entries of a comma-separated relation field ("a, b (>= 1) | c"),
/// trimmed, empty ones left out.
std::vector<std::string> relationEntries(const std::string& field);

/// The fields of one stanza of a Debian control file (a "Packages" index,
/// dpkg's status); continuation lines are joined to their field with a
/// blank.
std::map<std::string, std::string> stanzaFields(const std::string& stanza);

/// The items joined with `separator`.
std::string joined(const std::vector<std::string>& items, const std::string& separator);

/// Throws std::invalid_argument when the description cannot become a package:
/// no name, a line break or control character in a field, a file path that
/// is not absolute or holds "..", '"' or '%'.
void checkPackageSpec(const PackageSpec& spec);

/// "1:2.0-3" -> "2.0-3".
std::string versionWithoutEpoch(const std::string& version);

/// A Debian version split into RPM's epoch (empty when none), version and
/// release ("1" when none): "1:2.0-3" -> {"1", "2.0", "3"}.
struct RpmVersion {
    std::string epoch;
    std::string version;
    std::string release;
};
RpmVersion rpmVersion(const std::string& version);

/// A maintainer script of the description that is not empty, with its
/// names in both package formats.
struct MaintainerScript {
    const char* deb_name;     ///< "postinst"
    const char* rpm_section;  ///< "%post"
    const std::string* body;
};
std::vector<MaintainerScript> maintainerScripts(const PackageSpec& spec);

/// A relation in Debian syntax in RPM's: "beta (>= 2)" -> "beta >= 2",
/// "a (<< 1) | b" -> "(a < 1 or b)".
std::string rpmRelation(const std::string& relation);

}  // namespace sandbox
