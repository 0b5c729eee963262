#pragma once

#include <memory>
#include <string>
#include <vector>

class TiXmlElement;
class error;
namespace tinybind {
class err;
class Document;
}  // namespace tinybind

/// Helpers of the catalogue readers: every reading error names the file
/// being read and the element's row and column, counted from 1.

/// The XML document at path. A file that cannot be loaded or parsed throws
/// error::repository() with the message `key` given the path and the binding
/// layer's text, followed by " (row <r>, col <c>)" for a parse failure.
std::unique_ptr<tinybind::Document> loadCatalogueDocument(const std::string& path, const char* key);

/// "<file> (row <r>, col <c>)".
std::string fileAt(const std::string& file, const TiXmlElement* element);

/// " (row <r>, col <c>)".
std::string rowCol(const TiXmlElement* element);

/// " (<file>: row <r>, col <c>)".
std::string placeInFile(const std::string& file, const TiXmlElement* element);

/// error::repository() with the line "<text> (<file>: row <r>, col <c>)".
[[noreturn]] void throwReadingError(const std::string& text, const std::string& file,
                                    const TiXmlElement* element);

/// Adds the line "Can't read <file> (row <r>, col <c>)" before the lines of
/// e, sets its unset codes to error::repository() and throws it again.
[[noreturn]] void rethrowAt(error& e, const std::string& file, const TiXmlElement* element);

/// error::repository(REPEAT_USELESS, STATE_STABLE, SUPPORT_MAYBE) "Can't parse <file>: <message of
/// e>", for a failure of the binding layer while file was read.
[[noreturn]] void throwParseError(const std::string& file, const tinybind::err& e);

/// The first child element of element named name. None throws tinybind::err
/// (1) "There is no child element '<name>' in tag '<element>' (row:<r>
/// col:<c>)".
const TiXmlElement* requiredChild(const TiXmlElement* element, const std::string& name);

/// Refuses, as a reading error at element, a path from a catalogue file
/// (a file reference, a build's config) that is empty, absolute, holds a
/// ".." component or a control character. `what` names the value.
void checkCataloguePath(const std::string& path, const std::string& what, const std::string& file,
                        const TiXmlElement* element);

/// Refuses, as a reading error at element, an id that becomes part of file
/// names (product ids): it must be made of letters, digits, ".", "_" and
/// "-" and must not be empty (isSafeId).
void checkFileNameId(const std::string& id, const std::string& what, const std::string& file,
                     const TiXmlElement* element);

/// Appends what the "keypackages" children of parent name: per child, the
/// texts of its "keypackage" elements as one group, and the texts of its
/// "upgrade_code" and "product_code" elements. A group joins keypackages only
/// once its names are all read; an element without text throws tinybind::err.
void readKeyPackageGroups(const TiXmlElement* parent,
                          std::vector<std::vector<std::string>>& keypackages,
                          std::vector<std::string>& upgrade_code,
                          std::vector<std::string>& product_code);

/// The folder part of a reference: the text before its last "/", empty
/// without one.
std::string referenceDir(const std::string& reference);
