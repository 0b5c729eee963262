#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/system/CommandRunner.h"

class Opsys;

/// Makes the products' signing keys known to the system's package manager:
/// AptGpgKeyManager builds the product keyring that the product's own APT
/// source lines name with "signed-by", YumGpgKeyManager imports the keys into
/// the RPM database. One manager serves one key update.
class GpgKeyManager {
  public:
    /// What a manager works with: the runner of its commands (not owned) and
    /// the folder that stands for "/" ("" on a real run). Command lines name
    /// paths as the system below the root sees them.
    struct Context {
        CommandRunner* runner = nullptr;
        std::string root;
    };

    virtual ~GpgKeyManager();
    GpgKeyManager(const GpgKeyManager&) = delete;
    GpgKeyManager& operator=(const GpgKeyManager&) = delete;

    /// Makes the keys of this set (public keys as the build files carry them)
    /// trusted for the products' packages.
    virtual void updateKeys(const std::set<std::string>& keys) = 0;
    /// Adds one key.
    virtual void importKey(const std::string& key) = 0;

    /// The manager of the system: APT's on the Debian family, RPM's on the
    /// RedHat family; otherwise error::internal() "GpgKeyManager is not
    /// implemented for current OS".
    static std::unique_ptr<GpgKeyManager> create(const Opsys& system, const Context& context);

    /// The mkstemp template of the key files handed to the tools.
    static const char* const kKeyFilePattern;

  protected:
    explicit GpgKeyManager(const Context& context);
    CommandRunner& runner() const;
    const Context& context() const { return context_; }

  private:
    Context context_;
};

/// Whether the system below `root` ("" on a real run) has the command on
/// PATH, as "command -v <name>" would find it (see find_program), without
/// starting a shell to ask.
bool isCommandAvailable(const std::string& root, const std::string& name);

/// The first of "gpg", "gpg2" and "gpg1" that the system below `root` has;
/// "" when none.
std::string findGpgCommand(const std::string& root);

/// The fields of a line of GnuPG's colon listing, empty ones kept.
std::vector<std::string> gpgColonFields(const std::string& line);

/// The output lines and the exit code of one command of the runner.
struct CommandOutput {
    std::vector<std::string> lines;
    int status = 0;
};

/// Runs the command through the runner, reads all of its output and collects
/// its exit code. Failures to start pass as the runner's error.
CommandOutput runCommand(CommandRunner& runner, const std::string& command,
                         const CommandRunner::Environment& variables = {});
