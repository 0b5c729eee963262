#pragma once

#include <string>

/// Masking of secrets in texts that reach the log, the mailed log, problem
/// reports, answers to the browser and error messages.
///
/// What is masked, each as "***":
/// - the user information of URLs, up to the last "@" before the host
///   ("http://joe:p@ss/w d@proxy:3128" shows as "http://***@proxy:3128");
/// - "user:password@host" without a scheme, as proxy settings are written
///   ("joe:pw@proxy:3128" shows as "***@proxy:3128");
/// - every value registered with register_secret() (the proxy password,
///   password settings, the web wizard's secret and session ids), wherever it
///   occurs, also in its shell-quoted and percent-encoded forms.
/// Occurrences that overlap or touch become one "***".
///
/// The log applies redact_secrets() to every line of every sink; reports,
/// answers to the browser and error texts pass through it as well. One pass
/// over the text, whatever the number of secrets. Thread-safe.

/// Registers a value to be masked from now on. Values shorter than 3 bytes
/// are not registered: masking every "1" or "ab" would destroy the log
/// without protecting anything.
void register_secret(const std::string& value);

/// The text with every known secret masked.
std::string redact_secrets(const std::string& text);
