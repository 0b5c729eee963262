#pragma once

#include <map>
#include <string>

/// A catalogue's texts by key. The fill units assign hundreds of literal
/// key/text pairs each, as `messages["key"] = "text"`: such an assignment
/// goes through one out-of-line call instead of expanding the map's and the
/// strings' inline code at every line, which made those units the slowest
/// of the tree to compile. Everything else is the map's own.
class MessageMap : public std::map<std::string, std::string> {
  public:
    /// The text of one key, about to be assigned.
    class Entry {
      public:
        Entry(MessageMap& map, const char* key) : map_(map), key_(key) {}
        /// Sets the key's text, replacing one already there.
        void operator=(const char* text) const;
        void operator=(const std::string& text) const;

      private:
        MessageMap& map_;
        const char* key_;
    };

    using std::map<std::string, std::string>::map;
    using std::map<std::string, std::string>::operator[];
    Entry operator[](const char* key) { return Entry(*this, key); }
};
