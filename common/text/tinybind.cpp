// The binding layer over TinyXML that every XML reader and writer goes through: loading with
// clear failures and typed accessors whose errors name the element and its place.
#include "common/text/tinybind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "common/base/AtomicFile.h"
#include "common/base/error.h"
#include "common/text/XmlInputCheck.h"

namespace tinybind {

namespace {

// Loads XML into a TinyXML document, saves it, and reads or extends its elements, turning failures
// into exceptions. Both loading constructors end in parseChecked, which checks the text before the
// library parses it and throws if parsing fails. The accessors refuse a null element or node first
// and return texts as copies, while the elements they hand out still belong to the document.
// child_iterator walks the child elements of one node and has reached its end when its current
// element is null.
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

/// The whole content of the file at path; err (-1) when it cannot be read.
std::string readWholeFile(const std::string& path) {
    // O_CLOEXEC keeps the descriptor from being inherited by a program that another thread starts
    // while the file is being read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw err(-1, "Failed to open file " + path + ": " + std::strerror(errno));
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal that interrupts the read before any byte arrived is not a failure, so the
            // read is tried again.
            if (errno == EINTR) continue;
            // close may overwrite errno, so the reason for the failed read is saved first.
            const int saved = errno;
            ::close(fd);
            throw err(-1, "Failed to read file " + path + ": " + std::strerror(saved));
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

/// "\r\n" and a lone "\r" become "\n", as TinyXML does with the files it loads.
void normalizeLineEnds(std::string& text) {
    // Works in place: out never overtakes i, since a pair shrinks to one byte and other bytes stay
    // one. The six bytes "a\r\nb\rc" become the five of "a\nb\nc", and resize drops the leftover
    // tail.
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            text[out++] = '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            text[out++] = text[i];
        }
    }
    text.resize(out);
}

}  // namespace

notfound::notfound(const std::string& parent, const std::string& child)
    : err(1, "There is no child element '" + child + "' in tag '" + parent + "'") {}

Document::Document() = default;

Document::Document(const std::string& path) : TiXmlDocument(path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw err(-1, "File " + path + " not exists");
    // Opening a directory for reading can succeed and fail only at the read, so it is caught here
    // with a clearer message.
    if (S_ISDIR(st.st_mode)) throw err(-1, path + " is directory, xml file expected.");
    std::string text = readWholeFile(path);
    // Needed because Parse does not convert line ends in a text from memory. The constructor that
    // takes a text leaves them as they are.
    normalizeLineEnds(text);
    parseChecked(text, "file " + path);
}

Document::Document(from_text_t, const std::string& text) { parseChecked(text, "XML text"); }

void Document::parseChecked(const std::string& text, const std::string& origin) {
    check_xml_input(text, origin);
    // A buffer of exactly this size, so that a sanitizer sees any read
    // beyond the spare NUL bytes.
    std::unique_ptr<char[]> buffer(new char[text.size() + kSpareNulBytes]);
    std::memcpy(buffer.get(), text.data(), text.size());
    // The new array is not initialized, and Parse receives no length: it finds the end by the NUL
    // bytes set here.
    std::memset(buffer.get() + text.size(), 0, kSpareNulBytes);
    Parse(buffer.get(), nullptr, TIXML_DEFAULT_ENCODING);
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
        // The document is already printed in full in memory, so the file is not touched before its
        // new content is complete.
        AtomicFile::replace(path, printer.Str(), mode);
    } catch (const ::error& e) {  // TiXmlDocument has a member named error
        // Cuts the last character off the message. An empty message stays empty, because the
        // wrapped count is limited to the text's length.
        throw err(-1, e.message().substr(0, e.message().size() - 1));
    }
}

TiXmlElement* Document::root(const std::string& name) {
    TiXmlElement* element = RootElement();
    if (!element) {
        // A recorded parse error comes first, as it explains why the root is missing.
        if (ErrorId() != 0) throw err(ErrorId(), ErrorDesc());
        // TinyXML accepts a document that holds only a declaration or
        // comments; say what is missing rather than throwing an empty text.
        std::string where = ValueStr().empty() ? std::string() : " '" + ValueStr() + "'";
        throw err(0, "There is no root element in the document" + where);
    }
    // An empty name accepts any root element.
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
    // A missing attribute and an empty one give the same result here; get_attribute tells them
    // apart by throwing.
    const char* value = require(handle)->Attribute(name.c_str());
    return value ? value : std::string();
}

bool get_bool_attribute(element_handle handle, const std::string& name) {
    // This call already refuses a null handle and a missing attribute, so handle.element can be
    // used below without another test.
    const std::string value = get_attribute(handle, name);
    // Stricter than to_bool: "1", "on", "TRUE" and the empty text throw here instead of giving a
    // value.
    if (value == "true" || value == "yes") return true;
    if (value == "false" || value == "no") return false;
    throw err(1, "There is incorrect boolean attribute '" + name + "' in element " +
                     handle.element->ValueStr() + position(handle.element) +
                     ". Must be 'true' or 'false'.");
}

std::string get_text(element_handle handle, bool allow_empty) {
    const TiXmlElement* element = require(handle);
    const TiXmlText* found = nullptr;
    // The loop goes on after the first text in order to find a second one. <a>x<b/>y</a> has two
    // text nodes and throws, while <a>x<b/></a> gives "x", since children of other kinds are
    // skipped.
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
    // Looks at direct children only and takes the first match; child_iterator reaches further ones
    // of the same name.
    const TiXmlElement* child = node->FirstChildElement(name.c_str());
    if (!child) throw notfound(node->ValueStr(), name);
    return element_handle(child);
}

void add_text(TiXmlNode* node, const std::string& text) {
    if (!node) throw err(0, kNoElement);
    // LinkEndChild takes ownership of the new node, so it must not be deleted here.
    node->LinkEndChild(new TiXmlText(text));
}

child_iterator::child_iterator(const TiXmlNode* node, const std::string& name) : name_(name) {
    if (!node) throw err(0, kNoElement);
    // An empty name stands for any child element; passed on as it is, it would be compared with
    // the element names and match none.
    const TiXmlElement* first =
        name_.empty() ? node->FirstChildElement() : node->FirstChildElement(name_.c_str());
    current_ = const_cast<TiXmlElement*>(first);
}

child_iterator& child_iterator::operator++() {
    // At the end this does nothing, so a further increment leaves the iterator at the end.
    if (current_) {
        current_ = name_.empty() ? current_->NextSiblingElement()
                                 : current_->NextSiblingElement(name_.c_str());
    }
    return *this;
}

child_iterator child_iterator::operator++(int) {
    // The copy includes the name, which makes the prefix form the cheaper one in loops.
    child_iterator before = *this;
    ++*this;
    return before;
}

}  // namespace tinybind
