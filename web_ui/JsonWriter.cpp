// A writer of one JSON text whose strings are escaped so that no outside text can end them,
// nor be taken for HTML.
#include "web_ui/JsonWriter.h"

#include <cstdio>

namespace {

const char* short_escape(unsigned char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        default:
            return nullptr;
    }
}

// The slash is included so that "</" cannot appear in the text.
bool needs_unicode_escape(unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '<' || c == '>' || c == '&' || c == '/' || c == '\'';
}

}  // namespace

std::string JsonWriter::quote(const std::string& value) {
    std::string out = "\"";
    for (const char byte : value) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (const char* escape = short_escape(c)) {
            out += escape;
        } else if (needs_unicode_escape(c)) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += byte;
        }
    }
    return out + "\"";
}

// A value after a key takes no comma, since key already placed it. Members a and b give
// {"a":"x","b":"y"}: the second key adds the comma.
void JsonWriter::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back()) text_ += ",";
        filled_.back() = true;
    }
}

void JsonWriter::begin_array() {
    before_value();
    text_ += "[";
    filled_.push_back(false);
}

void JsonWriter::end_array() {
    text_ += "]";
    if (!filled_.empty()) filled_.pop_back();
}

void JsonWriter::begin_object() {
    before_value();
    text_ += "{";
    filled_.push_back(false);
}

void JsonWriter::end_object() {
    text_ += "}";
    if (!filled_.empty()) filled_.pop_back();
}

void JsonWriter::key(const std::string& name) {
    before_value();
    text_ += quote(name) + ":";
    after_key_ = true;
}

void JsonWriter::string(const std::string& value) {
    before_value();
    text_ += quote(value);
}
