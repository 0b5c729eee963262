// The catalogue readers' XML helpers: every reading error names the file and the element's
// row and column.
#include "installer/catalogue/CatalogueXml.h"

#include <tinyxml.h>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/CatalogueValueChecks.h"
#include "installer/downloads/MirrorPath.h"

std::unique_ptr<tinybind::Document> loadCatalogueDocument(const std::string& path,
                                                          const char* key) {
    // Both handlers turn binding errors into repository errors, so callers need not catch
    // tinybind::err for loading. parse_err comes first because it carries the row and column that
    // the general handler cannot give.
    try {
        return std::unique_ptr<tinybind::Document>(new tinybind::Document(path));
    } catch (const tinybind::parse_err& e) {
        throw error::repository() << format_message(
            key, path,
            e.message + " (row " + std::to_string(e.row) + ", col " + std::to_string(e.col) + ")");
    } catch (const tinybind::err& e) {
        throw error::repository() << format_message(key, path, e.message);
    }
}

// TinyXML's Row() and Column() count from 1 already.

std::string rowCol(const TiXmlElement* element) {
    // With no element the place is empty, so fileAt gives just the file name. Callers that have
    // only a file, such as the build file reader, pass null.
    if (!element) return std::string();
    return " (row " + std::to_string(element->Row()) + ", col " +
           std::to_string(element->Column()) + ")";
}

std::string fileAt(const std::string& file, const TiXmlElement* element) {
    return file + rowCol(element);
}

std::string placeInFile(const std::string& file, const TiXmlElement* element) {
    std::string where = " (" + file;
    if (element) {
        where += ": row " + std::to_string(element->Row()) + ", col " +
                 std::to_string(element->Column());
    }
    return where + ")";
}

void throwReadingError(const std::string& text, const std::string& file,
                       const TiXmlElement* element) {
    throw error::repository() << text << placeInFile(file, element);
}

// Meant for catch blocks: e is changed in place and then thrown as a copy of type error, so its
// earlier lines travel on under the new one.
void rethrowAt(error& e, const std::string& file, const TiXmlElement* element) {
    e.push_back(error::REPOSITORY, error::REPEAT_USELESS, error::STATE_STABLE,
                error::SUPPORT_NEEDED);
    e << "Can't read " << fileAt(file, element);
    throw e;
}

void throwParseError(const std::string& file, const tinybind::err& e) {
    throw error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
        << "Can't parse " << file << ": " << e.message;
}

// Throws the binding layer's error, not a repository one, because the file is unknown here; a
// reader that catches tinybind::err adds the name through throwParseError.
const TiXmlElement* requiredChild(const TiXmlElement* element, const std::string& name) {
    const TiXmlElement* child = element->FirstChildElement(name.c_str());
    if (!child) {
        throw tinybind::err(1, "There is no child element '" + name + "' in tag '" +
                                   element->ValueStr() +
                                   "' (row:" + std::to_string(element->Row()) +
                                   " col:" + std::to_string(element->Column()) + ")");
    }
    return child;
}

void checkCataloguePath(const std::string& path, const std::string& what, const std::string& file,
                        const TiXmlElement* element) {
    // Emptiness is refused here so that the message can name the value. The remaining rules are
    // those of checkMirrorPath, whose error gets the file and place below.
    if (path.empty()) throwReadingError("Empty " + what, file, element);
    try {
        checkMirrorPath(path, "/");
    } catch (error& e) {
        rethrowAt(e, file, element);
    }
}

void checkFileNameId(const std::string& id, const std::string& what, const std::string& file,
                     const TiXmlElement* element) {
    if (isSafeId(id)) return;
    // The refused id is quoted in the message, so control characters are replaced first: an id of
    // "a", line feed, "b" is shown as "a?b" and cannot break the line.
    std::string shown = id;
    for (char& c : shown)
        if (!hasNoControlCharacters(std::string(1, c))) c = '?';
    throwReadingError(
        "The " + what + " '" + shown + "' may hold only letters, digits, '.', '_' and '-'", file,
        element);
}

// Key packages stay grouped while the codes of all groups run into one flat list each. Groups {a,
// b} and {c} with one upgrade code apiece give two keypackages entries and two upgrade_code
// entries. The lists are appended to, not cleared.
void readKeyPackageGroups(const TiXmlElement* parent,
                          std::vector<std::vector<std::string>>& keypackages,
                          std::vector<std::string>& upgrade_code,
                          std::vector<std::string>& product_code) {
    for (const TiXmlElement* group : tinybind::children(parent, "keypackages")) {
        std::vector<std::string> names;
        for (const TiXmlElement* key : tinybind::children(group, "keypackage"))
            names.push_back(tinybind::get_text(key));
        // A "keypackages" element without names still adds an empty group; readProductFile refuses
        // that for the first group.
        keypackages.push_back(names);
        for (const TiXmlElement* code : tinybind::children(group, "upgrade_code"))
            upgrade_code.push_back(tinybind::get_text(code));
        for (const TiXmlElement* code : tinybind::children(group, "product_code"))
            product_code.push_back(tinybind::get_text(code));
    }
}

// "x/y/p.xml" gives "x/y". Both "p.xml" and "/p.xml" give the empty string, which readBuild takes
// as no folder to prepend.
std::string referenceDir(const std::string& reference) {
    const std::string::size_type slash = reference.rfind('/');
    return slash == std::string::npos ? std::string() : reference.substr(0, slash);
}
