/*
 * Writes texts through the base map's operator[], because MessageMap's own would return another
 * Entry instead of the string.
 */
#include "messages/MessageMap.h"

namespace {

std::string& textOf(MessageMap& map, const char* key) {
    return map.std::map<std::string, std::string>::operator[](key);
}

}  // namespace

void MessageMap::Entry::operator=(const char* text) const { textOf(map_, key_) = text; }

void MessageMap::Entry::operator=(const std::string& text) const { textOf(map_, key_) = text; }
