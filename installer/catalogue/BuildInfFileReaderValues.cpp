// The shared steps of reading a build file: attributes with their checks,
// places for errors, packages and element copies.
#include <tinyxml.h>

#include <exception>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/BuildInfFileReader.h"
#include "installer/catalogue/CatalogueValueChecks.h"
#include "installer/downloads/MirrorPath.h"

// The text starts with a blank so that it can be appended directly to a message, as in " (p:
// element 'package', row 3, col 5)". Without an element only the path is given.
std::string BuildInfFileReader::where(const TiXmlElement* element) const {
    if (element == nullptr) return " (" + path_ + ")";
    return " (" + path_ + ": element '" + element->Value() + "', row " +
           std::to_string(element->Row()) + ", col " + std::to_string(element->Column()) + ")";
}

// The error is returned, not thrown, so the throw stays visible at the caller.
error BuildInfFileReader::readingError(const std::string& text, const TiXmlElement* element) const {
    error e = error::repository();
    e << text << where(element);
    return e;
}

error BuildInfFileReader::internalError(int line, const TiXmlElement* element) const {
    error e = internal_error("installer/catalogue/BuildInfFileReaderValues", line);
    e << where(element);
    return e;
}

// Only a missing attribute throws; one that is present but empty is returned as an empty string.
std::string BuildInfFileReader::required(const TiXmlElement* element, const char* name) const {
    const char* value = element->Attribute(name);
    if (value == nullptr) throw readingError(format_message("err_missing_attr", name), element);
    return value;
}

// Absent and empty attributes look the same in the result; callers that must tell them apart need
// required or attributeIs.
std::string BuildInfFileReader::optional(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The message names the attribute, the rule and the place, but not the refused value.
void BuildInfFileReader::refuseUnless(bool ok, const TiXmlElement* element, const char* attribute,
                                      const char* rule) const {
    if (ok) return;
    throw readingError(
        std::string("The value of the attribute ") + attribute + " is refused: " + rule + ".",
        element);
}

// An absent attribute goes through the check as an empty string.
std::string BuildInfFileReader::relativePath(const TiXmlElement* element, const char* name) const {
    std::string value = optional(element, name);
    refuseUnless(isSafeMirrorPath(value), element, name,
                 "a path must be relative, without '..' and control characters");
    return value;
}

// An absent or empty value passes. Otherwise the part after the leading slash is checked as a
// relative path: for "/a/b" that is "a/b", while "a/b" itself is refused. The empty test must come
// first, because substr(1) throws on an empty string.
std::string BuildInfFileReader::absolutePath(const TiXmlElement* element, const char* name) const {
    std::string value = optional(element, name);
    refuseUnless(value.empty() || (value[0] == '/' && isSafeMirrorPath(value.substr(1))), element,
                 name, "a path must be absolute, without '..' and control characters");
    return value;
}

std::string BuildInfFileReader::configLine(const TiXmlElement* element, const char* name) const {
    std::string value = optional(element, name);
    refuseUnless(hasNoControlCharacters(value), element, name,
                 "control characters and line breaks are not allowed");
    return value;
}

// The empty test lets an absent attribute through, so a caller that needs an id must check for an
// empty result.
std::string BuildInfFileReader::safeId(const TiXmlElement* element, const char* name) const {
    std::string value = optional(element, name);
    refuseUnless(value.empty() || isSafeId(value), element, name,
                 "only letters, digits, '.', '_' and '-' are allowed");
    return value;
}

// The comparison is exact: "Yes", "1" and an absent attribute all give false.
bool BuildInfFileReader::yesOrTrue(const TiXmlElement* element, const char* name) {
    const std::string value = optional(element, name);
    return value == "yes" || value == "true";
}

// An absent attribute matches nothing, not even an empty value.
bool BuildInfFileReader::attributeIs(const TiXmlElement* element, const char* name,
                                     const char* value) {
    const char* actual = element->Attribute(name);
    return actual != nullptr && std::string(actual) == value;
}

// Only direct children are searched. Child elements and comments before the text are skipped, and
// text after the first piece is ignored.
std::string BuildInfFileReader::firstText(const TiXmlElement* element) {
    for (const TiXmlNode* node = element->FirstChild(); node != nullptr;
         node = node->NextSibling()) {
        if (const TiXmlText* text = node->ToText()) return text->Value();
    }
    return std::string();
}

// Clone makes a deep copy that the caller must own, so it is wrapped at once. The cast holds
// because the clone of an element is an element.
BuildInfFile::element_copy_t BuildInfFileReader::copyOf(const TiXmlElement* element) {
    return BuildInfFile::element_copy_t(static_cast<TiXmlElement*>(element->Clone()));
}

const Package* BuildInfFileReader::createPackage(const TiXmlElement* element,
                                                 Package::type_t type) {
    // Called for its check alone: a refused path throws before the package is made.
    relativePath(element, "file");
    std::unique_ptr<Package> package;
    std::string failure;
    try {
        package = Package::createFromXml(tinybind::element_handle(element), type);
    } catch (error& e) {
        // The caught error is extended in place and rethrown as the same object, so its earlier
        // entries are kept.
        e.push_back(error::REPOSITORY, error::REPEAT_USELESS, error::STATE_STABLE,
                    error::SUPPORT_NEEDED);
        e << "Refused package element" << where(element);
        throw;
    } catch (const std::exception& e) {
        // Other exceptions are reduced to their text and raised below as a reading error with the
        // element's place. If the text is empty, the missing package leads to the internal error
        // instead.
        failure = e.what();
    }
    if (!failure.empty()) throw readingError("Refused package element: " + failure, element);
    if (!package) throw internalError(__LINE__, element);
    package->setType(type);
    // The record takes ownership, so the returned pointer is borrowed and must not be deleted by
    // the caller.
    record_.owned_packages.push_back(std::move(package));
    return record_.owned_packages.back().get();
}
