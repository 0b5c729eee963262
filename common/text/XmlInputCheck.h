#pragma once

#include <cstddef>
#include <string>

/// The checks that every XML text passes before TinyXML sees it. TinyXML 2.6
/// is not safe with hostile input: it reads past the end of a text that ends
/// inside a UTF-8 sequence, and its parser recurses once per level of
/// nesting, so that some ten thousand levels overflow the stack. Catalogue
/// and build files come from the mirror, possibly over plain HTTP.
namespace tinybind {

/// The deepest nesting of elements a document may have; real documents of the
/// program stay below twenty.
const int kMaxNesting = 256;

/// NUL bytes that the buffer handed to TinyXML carries after the text, so that
/// a look-ahead of up to one UTF-8 sequence from the last byte stays inside.
const std::size_t kSpareNulBytes = 8;

/// Throws parse_err when text is not fit for TinyXML: a NUL byte (code
/// TIXML_ERROR_EMBEDDED_NULL), a text that is not well-formed UTF-8 or ends
/// inside a UTF-8 sequence while it has a byte-order mark or declares UTF-8 or
/// no encoding at its start (code TIXML_ERROR), or elements nested deeper than
/// kMaxNesting (code TIXML_ERROR). The message names origin (a file, or the
/// XML text), the row and the column (both counted from 1, in characters),
/// which parse_err carries too.
void check_xml_input(const std::string& text, const std::string& origin);

}  // namespace tinybind
