// Texts from outside made safe for the reports' XML: control characters and broken UTF-8
// replaced.
#include "common/text/XmlText.h"

#include <tinyxml.h>

#include <cstddef>

namespace {

// Cleans texts and whole element trees so that they can be printed as XML. xml_safe_text does the
// work on the bytes; the helpers that set attributes and add texts pass values through it before
// TinyXML stores them. make_xml_safe walks down a tree with it, rewriting attribute values and
// texts in place and removing what cannot be repaired. Element and attribute names given to the
// helpers are used as they stand.
const char kReplacement[] = "\xEF\xBF\xBD";

/// Length of the well-formed UTF-8 sequence at text[at] (2 to 4), or 0.
std::size_t utf8_sequence_length(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 followed by a byte below A0 would spell a value under U+0800 in three bytes, an
        // overlong form; F0 below 90 is the same case for four bytes.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // F4 followed by a byte above 8F would lie beyond U+10FFFF.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[at + i]);
        const unsigned char lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xBF;
        if (c < lo || c > hi) return 0;
    }
    // U+FFFE and U+FFFF are not XML characters either.
    if (length == 3 && lead == 0xEF && static_cast<unsigned char>(text[at + 1]) == 0xBF &&
        static_cast<unsigned char>(text[at + 2]) >= 0xBE)
        return 0;
    return length;
}

}  // namespace

std::string xml_safe_text(const std::string& text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') safe += text[at];
            ++at;
            continue;
        }
        const std::size_t length = utf8_sequence_length(text, at);
        if (length == 0) {
            safe += kReplacement;
            // Skips one byte only, so that a good character right after a broken sequence
            // survives: E2 82 41 gives two replacement characters and then "A".
            ++at;
        } else {
            safe.append(text, at, length);
            at += length;
        }
    }
    return safe;
}

void set_xml_attribute(TiXmlElement& element, const char* name, const std::string& value) {
    element.SetAttribute(name, xml_safe_text(value));
}

TiXmlElement* add_xml_child(TiXmlNode& parent, const char* name) {
    // InsertEndChild stores a copy of the temporary and returns that copy, which the parent owns;
    // the caller must not delete it.
    return parent.InsertEndChild(TiXmlElement(name))->ToElement();
}

TiXmlElement* add_xml_text_child(TiXmlNode& parent, const char* name, const std::string& text) {
    TiXmlElement* child = add_xml_child(parent, name);
    child->InsertEndChild(TiXmlText(xml_safe_text(text)));
    return child;
}

namespace {

// Replacing bytes in a name would make it a different name, so a name passes only if cleaning
// leaves it unchanged.
bool safe_name(const std::string& name) { return !name.empty() && xml_safe_text(name) == name; }

void make_attributes_safe(TiXmlElement& element) {
    for (TiXmlAttribute* attribute = element.FirstAttribute(); attribute;) {
        // Fetched before the removal below, which deletes the current attribute; the name is a
        // copy for the same reason.
        TiXmlAttribute* next = attribute->Next();
        const std::string name = attribute->Name();
        if (safe_name(name))
            attribute->SetValue(xml_safe_text(attribute->ValueStr()));
        else
            element.RemoveAttribute(name.c_str());
        attribute = next;
    }
}

}  // namespace

void make_xml_safe(TiXmlElement& element) {
    make_attributes_safe(element);
    for (TiXmlNode* child = element.FirstChild(); child;) {
        // RemoveChild deletes the node together with its sibling link, so the next node must be
        // known beforehand.
        TiXmlNode* next = child->NextSibling();
        if (TiXmlElement* inner = child->ToElement()) {
            // The name is checked here, before descending, so the name of the element first passed
            // in is not checked. A refused child goes with everything below it.
            if (safe_name(inner->ValueStr()))
                make_xml_safe(*inner);
            else
                element.RemoveChild(child);
        } else if (TiXmlText* text = child->ToText()) {
            // A CDATA section is printed as text, escaped.
            text->SetCDATA(false);
            text->SetValue(xml_safe_text(text->ValueStr()));
        } else {
            element.RemoveChild(child);
        }
        child = next;
    }
}
