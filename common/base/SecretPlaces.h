#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

/// Where an occurrence of a secret's text stands, which decides whether the
/// masking shows it as "***": a password such as "short" or "the" is also a
/// word of the program's own messages, and masking it there would garble
/// them ("too ***") and tell an onlooker the secret.
namespace secret_places {

/// Whether the occurrence [begin, end) of a value in text stands as a whole
/// value: the word it starts or ends with does not go on past it. A letter,
/// digit or "_" next to one continues an ASCII word, a byte of a multibyte
/// character one of such characters, and a "-" or "." between two of them
/// joins them ("admin_password", "hunter22.example" hold no whole value
/// "password" or "hunter22"). An edge that is no word character, such as
/// the "!" of "pw!", stands whole whatever is next to it.
bool standsWhole(std::string_view text, std::size_t begin, std::size_t end);

/// The phrases of value in the program's own texts: for each occurrence
/// that stands whole there, the word before it with what separates them,
/// and the word after it likewise ("too short", "short. The"). Blanks and
/// line ends between the words count as one blank.
std::unordered_set<std::string> ownPhrases(const std::string& value,
                                           const std::vector<std::string>& texts);

/// Whether the occurrence [begin, end) of a value in text is a word of one
/// of the program's own texts: it forms one of phrases with the word before
/// or after it.
bool inOwnPhrase(std::string_view text, std::size_t begin, std::size_t end,
                 const std::unordered_set<std::string>& phrases);

}  // namespace secret_places
