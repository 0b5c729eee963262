#pragma once

#include <string>

#include "common/base/error.h"

/// Readers of the typed values that the rc file and the command lines give
/// for options. Each takes the text as given; failures are user errors
/// error::user() that name the option (rc key or long option) and, unless it
/// may be a secret, the value.
class OptionValue {
  public:
    /// "yes" or "YES" give true, "no" or "NO" false; anything else throws
    /// "err_bool_val" filled with the value and the key.
    static bool yesNo(const std::string& key, const std::string& value);

    /// A whole number of at least 1 that fits an int: an optional "+" or "-"
    /// and decimal digits, nothing else. Anything else throws `failure`.
    static int positiveInt(const std::string& text, const error& failure);

    /// The error "err_retry_arg" filled with the option's name, for
    /// positiveInt.
    static error retryArgError(const std::string& option);

    /// The leading decimal number of a text (white space, an optional sign
    /// and digits at its start; what follows is ignored, so "8080x" gives
    /// 8080). False when the text has none or it does not fit an int.
    static bool leadingNumber(const std::string& text, int& number);

    /// A proxy port: the text's leading decimal number, which must lie
    /// between 1 and 65535. Otherwise (no number, "0", "70000") throws
    /// "err_param_invalid" filled with the option and the value.
    static int proxyPort(const std::string& option, const std::string& text);

    /// A numeric IPv4 or IPv6 address in the form the web server reports a
    /// peer's address ("::1", never "0:0::1"), or empty for an empty text.
    /// Anything else (a host name, a port, a mask) throws "err_param_invalid"
    /// filled with the option and the value.
    static std::string ipAddress(const std::string& option, const std::string& text);
};
