#pragma once

#include <string>
#include <vector>

/// Writes one JSON text: arrays, objects, member names and string values,
/// with the commas between them. Every string is escaped, so no text from
/// outside can end a string or add members; "<", ">", "&" and "/" are
/// escaped too, so that the text is harmless even where a browser takes it
/// for HTML.
class JsonWriter {
  public:
    void begin_array();
    void end_array();
    void begin_object();
    void end_object();
    /// The name of the next member of the object being written.
    void key(const std::string& name);
    void string(const std::string& value);

    /// The text written so far.
    const std::string& text() const { return text_; }

    /// The value as a quoted JSON string.
    static std::string quote(const std::string& value);

  private:
    void before_value();

    std::string text_;
    /// Per open array or object: whether it holds a value yet.
    std::vector<bool> filled_;
    bool after_key_ = false;
};
