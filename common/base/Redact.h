#pragma once

#include <string>
#include <vector>

/// Masking of secrets in texts that reach the log, the mailed log, problem
/// reports, answers to the browser and error messages.
///
/// What is masked, each as "***":
/// - the user information of URLs, up to the last "@" before the host
///   ("http://joe:p@ss/w d@proxy:3128" shows as "http://***@proxy:3128");
/// - "user:password@host" without a scheme, as proxy settings are written
///   ("joe:pw@proxy:3128" shows as "***@proxy:3128");
/// - every value registered with register_secret() (the proxy password,
///   password settings, the web wizard's secret and session ids), also in
///   its shell-quoted and percent-encoded forms, wherever it stands as a
///   whole value (secret_places::standsWhole: the value "pass" is no part of
///   "passwd") and is no word of the program's own texts (set_own_texts: a
///   password "short" leaves "The specified password is too short" as it
///   is, but not "--pw 'short'" nor "value ('short')").
/// Occurrences that overlap or touch become one "***", which then stands
/// whole or not as one.
///
/// The log applies redact_secrets() to every line of every sink; reports,
/// answers to the browser and error texts pass through it as well. One pass
/// over the text, whatever the number of secrets. Thread-safe.

/// Registers a value to be masked from now on. Values shorter than 3 bytes
/// are not registered: masking every "1" or "ab" would destroy the log
/// without protecting anything.
void register_secret(const std::string& value);

/// The texts of the message catalogue in use: a registered value is left
/// where it forms, with the word before or after it, a phrase of one of
/// them. Called whenever the catalogue's language changes.
void set_own_texts(std::vector<std::string> texts);

/// The text with every known secret masked.
std::string redact_secrets(const std::string& text);
