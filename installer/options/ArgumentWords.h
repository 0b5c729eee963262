#pragma once

#include <string>
#include <vector>

/// The words a run was started with (its argv, argument 0 the program), kept
/// as given: the program masks the secrets among its own argument words once
/// it has them here, but the options, the launch string and a restart need
/// the words unmasked.
class ArgumentWords {
  public:
    ArgumentWords() = default;
    /// Copies argc words of argv; a proxy password among them is registered
    /// as a secret at once, before anything can log them.
    ArgumentWords(int argc, char** argv);

    const std::vector<std::string>& words() const { return words_; }
    /// The words as others may see them, one for each: the value of every
    /// proxy password option and of every set-option (given apart or after
    /// "=", also abbreviated) is "***", whatever its length or form, and each
    /// word has the registered secrets and the credentials of URLs masked
    /// (redact_secrets).
    std::vector<std::string> masked() const;
    /// The command line that starts the program again: every word
    /// shell-quoted (shell_quote) and followed by one blank, so that /bin/sh
    /// hands every byte of every word over unchanged.
    std::string launchString() const;
    /// launchString() of the masked words, with the registered secrets
    /// masked as well: for the log and the console.
    std::string loggedLaunchString() const;

  private:
    std::vector<std::string> words_;
};
