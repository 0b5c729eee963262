#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// Left-to-right runs inside the texts of a right-to-left language.
///
/// A command, an option, an address or a path inside a Hebrew or Arabic
/// sentence is laid out by the sentence's direction: the leading dashes of
/// "--source" or the quotes around it end up on the wrong side, and two
/// words of one command swap places. Each such run is wrapped in a first
/// strong isolate (U+2068 ... U+2069), which lays it out on its own, in its
/// own direction, and as one unit within the sentence. Terminals without
/// bidirectional layout show the two marks as nothing: they take no column.
namespace bidi {

/// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE.
extern const char kIsolateStart[];
extern const char kIsolateEnd[];

/// Whether text holds a letter of a right-to-left script (Hebrew, Arabic
/// and the scripts between them, and their presentation forms).
bool hasRightToLeftLetter(const std::string& text);

/// A message text with its left-to-right runs isolated, on each line that
/// holds a right-to-left letter (a line of Latin runs alone, such as an
/// example command line that the operator copies, stays as it is): a span in single
/// or double quotes on one line that holds no right-to-left letter (quotes
/// included), and outside such spans a word that starts with "--", with
/// "http://" or "https://", or with "/" followed by a letter (without the
/// punctuation that ends a sentence after it). Format places ("%s") stay
/// as they are, inside or outside a run.
std::string isolateRuns(const std::string& text);

/// A value filled into a message: isolated whole when it is one line that
/// holds a Latin letter, a digit or a slash and no right-to-left letter;
/// otherwise (a paragraph, a text of the language itself) as it is.
std::string isolateValue(const std::string& value);

/// For each of the first count "%s" places of a message text, whether it
/// stands alone in quotes ('%s' or "%s"): isolateRuns() isolates that
/// quoted span whole, and a value filled in there is left as it is, so
/// that an operator who copies it from between the quotes (a command to
/// run) gets no isolation marks with it.
std::vector<bool> quotedPlaces(const std::string& text, std::size_t count);

}  // namespace bidi
