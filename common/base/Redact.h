#pragma once

#include <string>

/// Masking of secrets in texts that reach the log, the mailed log, problem
/// reports, answers to the browser and error messages.
///
/// Two kinds of secret are masked as "***": the user:password part of URLs
/// ("http://joe:pw@proxy:3128" shows as "http://***@proxy:3128"), and every
/// value registered with register_secret() (the proxy password, password
/// settings, the web wizard's secret and session ids), wherever it occurs.
///
/// Every logger of command lines, option dumps and reports passes its text
/// through redact_secrets(). Thread-safe.

/// Registers a value to be masked from now on. Values shorter than 3 bytes
/// are not registered: masking every "1" or "ab" would destroy the log
/// without protecting anything.
void register_secret(const std::string& value);

/// The text with every known secret masked.
std::string redact_secrets(const std::string& text);
