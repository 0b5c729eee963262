#pragma once

// The package description records the program reads (Repository::addFromCache:
// one "T:value" line per field, a record ending with "X:") made from what a
// repository maker published, so that the program's own reader fills a
// repository with the packages apt-get or dnf see.

#include <string>
#include <vector>

namespace sandbox {

/// The records of every stanza of a Debian "Packages" index: file name (the
/// pool file's base name), name, whole version, architecture, one "R:" per
/// Pre-Depends and Depends entry, one "P:" per Provides entry and one "C:"
/// per Conflicts and Breaks entry.
///
/// The records have no alternatives: an entry "a | b" becomes its first
/// choice, "a". Throws std::invalid_argument for a stanza without Package,
/// Version or Architecture.
std::string recordsFromPackagesIndex(const std::string& index);

/// The records of .rpm files, as rpm reads their headers (a private empty
/// database, so the machine's is never opened): file name, name, epoch,
/// version, release, architecture, requires, provides, conflicts and
/// obsoletes. A rich dependency "(a or b)" becomes its first choice, "a";
/// rpmlib() requirements stay (the reader drops them). Throws
/// std::runtime_error with rpm's output when rpm fails.
std::string recordsFromRpmFiles(const std::vector<std::string>& rpm_files);

/// The first choice of a relation with alternatives, in Debian syntax
/// ("a (>= 1) | b" -> "a (>= 1)") or as an RPM rich dependency
/// ("(a >= 1 or b)" -> "a >= 1"); any other relation unchanged.
std::string firstAlternative(const std::string& relation);

}  // namespace sandbox
