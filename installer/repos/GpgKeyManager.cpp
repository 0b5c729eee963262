// The signing-key managers' common part and the choice between APT's product keyring and
// the keys of the RPM database.
#include "installer/repos/GpgKeyManager.h"

#include "common/base/error.h"
#include "common/system/Opsys.h"
#include "common/system/ProgramPath.h"
#include "installer/repos/AptGpgKeyManager.h"
#include "installer/repos/YumGpgKeyManager.h"

const char* const GpgKeyManager::kKeyFilePattern = "/tmp/gpg.public.key.XXXXXXXX";

GpgKeyManager::GpgKeyManager(const Context& context) : context_(context) {}

GpgKeyManager::~GpgKeyManager() = default;

CommandRunner& GpgKeyManager::runner() const {
    if (!context_.runner) THROW_INTERNAL_ERROR("installer/repos/GpgKeyManager");
    return *context_.runner;
}

std::unique_ptr<GpgKeyManager> GpgKeyManager::create(const Opsys& system, const Context& context) {
    if (system.isDebianFamily())
        return std::unique_ptr<GpgKeyManager>(new AptGpgKeyManager(context));
    if (system.isRedHatFamily())
        return std::unique_ptr<GpgKeyManager>(new YumGpgKeyManager(context));
    error e = error::internal();
    e << "GpgKeyManager is not implemented for current OS";
    throw e;
}

bool isCommandAvailable(const std::string& root, const std::string& name) {
    return !find_program(name, root).empty();
}

std::string findGpgCommand(const std::string& root) {
    for (const char* name : {"gpg", "gpg2", "gpg1"})
        if (isCommandAvailable(root, name)) return name;
    return std::string();
}

std::vector<std::string> gpgColonFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type colon = line.find(':', start);
        fields.push_back(line.substr(start, colon - start));
        if (colon == std::string::npos) return fields;
        start = colon + 1;
    }
}

CommandOutput runCommand(CommandRunner& runner, const std::string& command,
                         const CommandRunner::Environment& variables) {
    std::unique_ptr<RunningCommand> running = runner.startWith(command, variables);
    CommandOutput result;
    result.lines = running->readLines();
    result.status = running->close();
    return result;
}
