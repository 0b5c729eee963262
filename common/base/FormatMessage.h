#pragma once

#include <boost/format.hpp>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/base/BidiIsolation.h"
#include "common/base/Messages.h"

/// A message text with its "%s" places filled in order (see format_message).
///
/// A failure must never turn into a formatting exception on its way to the
/// operator: a text with fewer places than values (an unlocalized key, a
/// translation that lost one) gets the surplus values appended after a
/// blank, missing values stay empty, and a text that is no valid format
/// string is shown followed by the values.
template <class... Args>
std::string format_text(const std::string& text, const Args&... args) {
    std::string surplus;
    auto appendValue = [&surplus](const auto& value) {
        std::ostringstream out;
        out << value;
        surplus += " " + out.str();
    };
    try {
        boost::format format(text);
        format.exceptions(boost::io::no_error_bits);
        int places = format.expected_args();
        auto feed = [&](const auto& value) {
            if (places-- > 0) {
                format % value;
            } else {
                appendValue(value);
            }
        };
        (void)feed;  // unused without values
        (void)std::initializer_list<int>{(feed(args), 0)...};
        return format.str() + surplus;
    } catch (const boost::io::format_error&) {
        surplus.clear();
        (void)appendValue;
        (void)std::initializer_list<int>{(appendValue(args), 0)...};
        return text + surplus;
    }
}

/// A value as format_text writes it, isolated for a right-to-left text.
template <class T>
std::string isolated_value(const T& value) {
    std::ostringstream out;
    out << value;
    return bidi::isolateValue(out.str());
}

/// A value as format_text writes it, as it is.
template <class T>
std::string plain_value(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

/// format_text() of a right-to-left text: each value isolated, but for
/// those in a quoted place, whose whole span the text isolates already
/// (bidi::quotedPlaces()).
template <class... Args, std::size_t... Place>
std::string format_right_to_left(const std::string& text, std::index_sequence<Place...>,
                                 const Args&... args) {
    const std::vector<bool> quoted = bidi::quotedPlaces(text, sizeof...(Args));
    return format_text(text, (quoted[Place] ? plain_value(args) : isolated_value(args))...);
}

/// The text of a message key with its "%s" places filled in order, as
/// format_text does. In a right-to-left language each value that is a
/// left-to-right run (a command, an address, a path) is isolated, so that
/// it shows in its own order inside the sentence; one in quotes is, with
/// its quotes, by the text.
template <class... Args>
std::string format_message(const char* key, const Args&... args) {
    const Messages messages;
    if (!messages.rightToLeft()) return format_text(messages.get(key), args...);
    return format_right_to_left(messages.get(key), std::index_sequence_for<Args...>(), args...);
}
