#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

/// The binding layer over TinyXML that every XML reader and writer of the
/// program goes through: loading with clear failures, typed accessors whose
/// failures name the element with its row and column (counted from 1), and
/// iteration over child elements by name.
///
/// Failures are tinybind::err (or a subclass) carrying a code and a fixed,
/// unlocalized English text. Nothing here logs.
namespace tinybind {

/// The exception of the layer. Codes: 1 a content error (missing attribute,
/// child or text, bad boolean, wrong root), 0 an accessor called on an empty
/// element handle or a document without root element, -1 a file that cannot
/// be loaded, and TinyXML's error number for a parse failure.
///
/// Deliberately not derived from std::exception: callers catch it on its own.
class err {
  public:
    err(int code, std::string message) : code(code), message(std::move(message)) {}

    int code;
    std::string message;
};

/// A missing child element; code 1.
class notfound : public err {
  public:
    /// "There is no child element '<child>' in tag '<parent>'".
    notfound(const std::string& parent, const std::string& child);
};

/// A document that TinyXML could not parse; row and column count from 1.
class parse_err : public err {
  public:
    parse_err(int code, std::string message, int row, int col)
        : err(code, std::move(message)), row(row), col(col) {}

    int row;
    int col;
};

/// Tag of the constructor that parses a document from a text.
struct from_text_t {};
constexpr from_text_t from_text{};

/// A TinyXML document with loading that fails loudly.
class Document : public TiXmlDocument {
  public:
    /// An empty document, to be built and then printed or saved.
    Document();
    /// Loads the file at path: reads it whole, checks it (XmlInputCheck.h)
    /// and hands it to TinyXML. Throws err (-1) "File <path> not exists", err
    /// (-1) "<path> is directory, xml file expected.", err (-1) when the file
    /// cannot be opened or read, parse_err "Error reading file <path>: ..."
    /// when the check refuses the text (bad UTF-8, a NUL byte, too deep a
    /// nesting), and parse_err with TinyXML's error number, description, row
    /// and column when its text is not well-formed.
    explicit Document(const std::string& path);
    /// Parses an XML text held in memory; the same checks and parse_err as a
    /// file, with "XML text" in place of the file.
    Document(from_text_t, const std::string& text);
    ~Document() override;

    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    /// The root element (the first child element). name empty accepts any
    /// root; otherwise a different root name throws err (1) "Root element
    /// name not match". A document without root element throws err with
    /// TinyXML's error, or code 0 and a text saying so.
    TiXmlElement* root(const std::string& name = std::string());

    /// Writes the document, indented as TinyXML saves it, to path through
    /// AtomicFile, so a failed save leaves the old file. An existing file
    /// keeps its mode and owner; mode is what a new file gets. Throws err
    /// (-1) with the reason.
    void save(const std::string& path, unsigned mode = 0644) const;

  private:
    /// Checks text (check_xml_input) and parses it from a buffer of our own.
    void parseChecked(const std::string& text, const std::string& origin);
    void throwIfFailed();
};

/// The result of a child lookup: the element, or null for an empty handle.
/// Converts from and to element pointers, so raw TinyXML pointers can be
/// passed wherever a handle is taken.
struct element_handle {
    element_handle(TiXmlElement* element = nullptr) : element(element) {}  // NOLINT
    element_handle(const TiXmlElement* element)                            // NOLINT
        : element(const_cast<TiXmlElement*>(element)) {}
    operator TiXmlElement*() const { return element; }  // NOLINT

    TiXmlElement* element;
};

/// The value of attribute name. Throws err (0) "no element pointer" for an
/// empty handle and err (1) "There is no attribute '<name>' in element
/// <element> (row:<r> col:<c>)" when it is missing.
std::string get_attribute(element_handle handle, const std::string& name);

/// The value of attribute name, or the empty text when it is absent. Throws
/// err (0) "no element pointer" for an empty handle.
std::string get_attribute_or_empty(element_handle handle, const std::string& name);

/// "true" and "yes" give true, "false" and "no" false (exact comparison). The
/// failures of get_attribute, and err (1) "There is incorrect boolean
/// attribute '<name>' in element <element> (row:<r> col:<c>). Must be 'true'
/// or 'false'." for any other value.
bool get_bool_attribute(element_handle handle, const std::string& name);

/// The value of the element's only text child (plain or CDATA); elements and
/// comments beside it are ignored. A second text child throws err (1) "There
/// is not only text node in element '<element>' (row:<r> col:<c>)"; no text
/// child gives the empty text when allow_empty is set, else throws err (1)
/// "Text node not found in element '<element>' (row:<r> col:<c>)".
std::string get_text(element_handle handle, bool allow_empty = false);

/// The element's name; err (0) "no element pointer" for an empty handle.
std::string element_name(element_handle handle);

/// The first child element of node named name. Throws notfound when there is
/// none and err (0) "no element pointer" for a null node.
element_handle child_element(const TiXmlNode* node, const std::string& name);

/// Appends a plain (not CDATA) text node holding text as node's last child.
/// Throws err (0) "no element pointer" for a null node.
void add_text(TiXmlNode* node, const std::string& text);

/// Iterates over the child elements of a node that bear one name (any child
/// element when the name is empty), in document order. The default-made
/// iterator is the end. Dereferencing gives the element pointer.
class child_iterator {
  public:
    typedef std::forward_iterator_tag iterator_category;
    typedef TiXmlElement* value_type;
    typedef std::ptrdiff_t difference_type;
    typedef TiXmlElement* const* pointer;
    typedef TiXmlElement* reference;

    /// The end iterator.
    child_iterator() : current_(nullptr) {}
    /// Positioned on the first matching child of node. Throws err (0) "no
    /// element pointer" for a null node.
    child_iterator(const TiXmlNode* node, const std::string& name);

    TiXmlElement* operator*() const { return current_; }
    TiXmlElement* operator->() const { return current_; }
    child_iterator& operator++();
    child_iterator operator++(int);
    bool operator==(const child_iterator& other) const { return current_ == other.current_; }
    bool operator!=(const child_iterator& other) const { return current_ != other.current_; }

  private:
    std::string name_;
    TiXmlElement* current_;
};

/// The matching children of node as a range: for (TiXmlElement* e : children(n, "x")).
struct child_range {
    child_iterator first;
    child_iterator begin() const { return first; }
    child_iterator end() const { return child_iterator(); }
};
inline child_range children(const TiXmlNode* node, const std::string& name) {
    return child_range{child_iterator(node, name)};
}

}  // namespace tinybind
