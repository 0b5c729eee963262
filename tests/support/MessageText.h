#pragma once

#include <boost/format.hpp>
#include <string>

#include "Messages.h"

/// The catalogue text of `key` with its "%s" placeholders filled in order,
/// as the code under test builds it. Arguments beyond the text's
/// placeholders are dropped, so the comparison also holds while a key still
/// looks up as its "_(non_localized)" stand-in.
inline std::string messageText(const char* key, const std::string& first = std::string(),
                               const std::string& second = std::string()) {
    boost::format text;
    text.exceptions(boost::io::no_error_bits);
    text.parse(Messages().get(key));
    return (text % first % second).str();
}
