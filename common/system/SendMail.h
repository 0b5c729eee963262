#pragma once

#include <string>

/// Mails `body` with the file `attachment` (none when empty) to `recipient`
/// through the system's mail command:
///     s-nail -s '<subject>' -a '<attachment>' -. '<recipient>'
/// with the body on its standard input. The recipient must be a plain
/// address (user or user@domain.example); anything else is refused. Every
/// argument is shell-quoted. A failure never stops the run: a refused
/// address or a failed mail command is a warning in the log, a command that
/// cannot be started at all is said on standard error with the body.
void send_mail(const std::string& recipient, const std::string& subject, const std::string& body,
               const std::string& attachment);

/// Whether `address` is a plain mail address: a local part of letters,
/// digits and ". _ % + -" that begins with a letter or digit, optionally
/// followed by "@" and a domain of dot-separated labels of letters, digits
/// and inner hyphens; at most 254 bytes.
bool is_plain_mail_address(const std::string& address);
