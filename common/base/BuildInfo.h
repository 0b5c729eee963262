#pragma once

/// Constants of the build: the program's version ("3.72.0") and the twelve
/// lower-case hexadecimal digits of the source revision it was built from.
/// The internal-error text, the start banner and DECKWRIGHT_VERSION use them.
namespace build_info {

extern const char* const version;
extern const char* const revision;

}  // namespace build_info
