#pragma once

#include <boost/format.hpp>
#include <string>

/// Fills the "%s" (or "%1%") places of a catalogue text in order.
///
/// Unlike a bare boost::format it never throws for a text that has fewer or
/// more places than arguments: a key missing from the catalogue comes back as
/// "key_(non_localized)" without any place, and a failure text must still be
/// built from it.
template <class... Args>
std::string format_message(const std::string& text, const Args&... args) {
    boost::format f(text);
    f.exceptions(boost::io::all_error_bits ^
                 (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
    (void)std::initializer_list<int>{(f % args, 0)...};
    return f.str();
}
