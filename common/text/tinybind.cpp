#include "common/text/tinybind.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/base/AtomicFile.h"
#include "common/base/error.h"

namespace tinybind {

namespace {

const char kNoElement[] = "no element pointer";

TiXmlElement* require(element_handle handle) {
    if (!handle.element) throw err(0, kNoElement);
    return handle.element;
}

/// " (row:<r> col:<c>)" of an element; TinyXML's Row() and Column() already
/// count from 1.
std::string position(const TiXmlElement* element) {
    return " (row:" + std::to_string(element->Row()) + " col:" + std::to_string(element->Column()) +
           ")";
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

notfound::notfound(const std::string& parent, const std::string& child)
    : err(1, "There is no child element '" + child + "' in tag '" + parent + "'") {}

Document::Document() = default;

Document::Document(const std::string& path) : TiXmlDocument(path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw err(-1, "File " + path + " not exists");
    if (S_ISDIR(st.st_mode)) throw err(-1, path + " is directory, xml file expected.");
    // Opened here rather than by TinyXML so that the descriptor is close-on-exec.
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rbe"));
    if (!file) throw err(-1, "Failed to open file " + path + ": " + std::strerror(errno));
    LoadFile(file.get(), TIXML_DEFAULT_ENCODING);
    throwIfFailed();
}

Document::Document(from_text_t, const std::string& text) {
    Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    throwIfFailed();
}

Document::~Document() = default;

void Document::throwIfFailed() {
    if (Error()) throw parse_err(ErrorId(), ErrorDesc(), ErrorRow(), ErrorCol());
}

void Document::save(const std::string& path, unsigned mode) const {
    TiXmlPrinter printer;  // four blanks per level and "\n", as TinyXML's own SaveFile
    Accept(&printer);
    try {
        AtomicFile::replace(path, printer.Str(), mode);
    } catch (const ::error& e) {  // TiXmlDocument has a member named error
        throw err(-1, e.message().substr(0, e.message().size() - 1));
    }
}

TiXmlElement* Document::root(const std::string& name) {
    TiXmlElement* element = RootElement();
    if (!element) {
        if (ErrorId() != 0) throw err(ErrorId(), ErrorDesc());
        // TinyXML accepts a document that holds only a declaration or
        // comments; say what is missing rather than throwing an empty text.
        std::string where = ValueStr().empty() ? std::string() : " '" + ValueStr() + "'";
        throw err(0, "There is no root element in the document" + where);
    }
    if (!name.empty() && element->ValueStr() != name) throw err(1, "Root element name not match");
    return element;
}

std::string get_attribute(element_handle handle, const std::string& name) {
    const TiXmlElement* element = require(handle);
    const char* value = element->Attribute(name.c_str());
    if (!value) {
        throw err(1, "There is no attribute '" + name + "' in element " + element->ValueStr() +
                         position(element));
    }
    return value;
}

std::string get_attribute_or_empty(element_handle handle, const std::string& name) {
    const char* value = require(handle)->Attribute(name.c_str());
    return value ? value : std::string();
}

bool get_bool_attribute(element_handle handle, const std::string& name) {
    const std::string value = get_attribute(handle, name);
    if (value == "true" || value == "yes") return true;
    if (value == "false" || value == "no") return false;
    throw err(1, "There is incorrect boolean attribute '" + name + "' in element " +
                     handle.element->ValueStr() + position(handle.element) +
                     ". Must be 'true' or 'false'.");
}

std::string get_text(element_handle handle, bool allow_empty) {
    const TiXmlElement* element = require(handle);
    const TiXmlText* found = nullptr;
    for (const TiXmlNode* child = element->FirstChild(); child; child = child->NextSibling()) {
        const TiXmlText* text = child->ToText();  // plain and CDATA alike
        if (!text) continue;
        if (found) {
            throw err(1, "There is not only text node in element '" + element->ValueStr() + "'" +
                             position(element));
        }
        found = text;
    }
    if (found) return found->ValueStr();
    if (allow_empty) return std::string();
    throw err(1,
              "Text node not found in element '" + element->ValueStr() + "'" + position(element));
}

std::string element_name(element_handle handle) { return require(handle)->ValueStr(); }

element_handle child_element(const TiXmlNode* node, const std::string& name) {
    if (!node) throw err(0, kNoElement);
    const TiXmlElement* child = node->FirstChildElement(name.c_str());
    if (!child) throw notfound(node->ValueStr(), name);
    return element_handle(child);
}

void add_text(TiXmlNode* node, const std::string& text) {
    if (!node) throw err(0, kNoElement);
    node->LinkEndChild(new TiXmlText(text));
}

child_iterator::child_iterator(const TiXmlNode* node, const std::string& name) : name_(name) {
    if (!node) throw err(0, kNoElement);
    const TiXmlElement* first =
        name_.empty() ? node->FirstChildElement() : node->FirstChildElement(name_.c_str());
    current_ = const_cast<TiXmlElement*>(first);
}

child_iterator& child_iterator::operator++() {
    if (current_) {
        current_ = name_.empty() ? current_->NextSiblingElement()
                                 : current_->NextSiblingElement(name_.c_str());
    }
    return *this;
}

child_iterator child_iterator::operator++(int) {
    child_iterator before = *this;
    ++*this;
    return before;
}

}  // namespace tinybind
