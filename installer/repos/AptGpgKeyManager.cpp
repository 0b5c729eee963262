#include "installer/repos/AptGpgKeyManager.h"

#include <sys/stat.h>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/fileops.h"
#include "common/text/TextEscape.h"
#include "installer/repos/AutoremovedTempfile.h"

const char* const AptGpgKeyManager::kKeyring = "/etc/apt/keyrings/vexon.gpg";
const char* const AptGpgKeyManager::kTrustedCopy = "/etc/apt/trusted.gpg.d/vexon.gpg";
const char* const AptGpgKeyManager::kLegacyKeyring = "/etc/apt/trusted.gpg";

namespace {

const char* const kHomePattern = "/tmp/vexon.deckwright.gpg.home.XXXXXXXX";

error keyError() {
    return error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
}

}  // namespace

AptGpgKeyManager::AptGpgKeyManager(const Context& context)
    : GpgKeyManager(context), gpg_(findGpg(runner())), home_(context.root, kHomePattern) {}

std::string AptGpgKeyManager::findGpg(CommandRunner& runner) {
    const std::string name = findGpgCommand(runner);
    if (!name.empty()) return name;
    error e = keyError();
    e << "gnupg, gnupg2 and gnupg1 do not seem to be installed - unable to import GPG key.";
    throw e;
}

std::string AptGpgKeyManager::gpgBase() const {
    return gpg_ + " --no-options --homedir " + shell_quote(home_.path());
}

void AptGpgKeyManager::runGpg(const std::string& arguments, const char* failure) {
    const std::string command = gpgBase() + " " + arguments;
    try {
        std::unique_ptr<RunningCommand> running = runner().start(command);
        running->readLines();
        running->closeChecked();
    } catch (error& e) {
        e.push_back(error::SYSTEM, error::REPEAT_USELESS, error::STATE_STABLE,
                    error::SUPPORT_MAYBE);
        e << failure;
        throw;
    }
}

void AptGpgKeyManager::importKey(const std::string& key) {
    const AutoremovedTempfile file(context().root, kKeyFilePattern, key);
    runGpg("--batch --import " + shell_quote(file.path()), "Unable to import GPG key.");
}

void AptGpgKeyManager::updateKeys(const std::set<std::string>& keys) {
    if (keys.empty()) {
        Log(Log::DEBUG) << "DEBUG: no product GPG keys to add; the product keyring stays as it is";
        return;
    }
    mergeExistingKeyring();
    for (const std::string& key : keys) importKey(key);
    exportKeyring(kKeyring);
    const std::set<std::string> product = getKeyringFingerprints(kKeyring);
    removeTrustedCopy(product);
    removeKeysFromLegacyKeyring(product);
}

// The keyring is shared by the products: a run that loads one product keeps
// the keys the others put there.
void AptGpgKeyManager::mergeExistingKeyring() {
    if (!fileops::exists(hostPath(kKeyring))) return;
    runGpg(std::string("--batch --import ") + shell_quote(kKeyring), "Unable to import GPG key.");
}

// Written beside the target and renamed over it: a failed export leaves the
// keyring as it was.
void AptGpgKeyManager::exportKeyring(const std::string& target) {
    const std::string directory = fileops::dirname(target);
    fileops::create_directory(hostPath(directory));
    struct stat status;
    if (::stat(hostPath(directory).c_str(), &status) == 0)
        ::chmod(hostPath(directory).c_str(), (status.st_mode & 07777) | 0755);
    const std::string temporary = target + ".new";
    fileops::remove(hostPath(temporary));
    runGpg("--batch --yes --export -o " + shell_quote(temporary), "Unable to export GPG keyring.");
    if (!fileops::exists(hostPath(temporary))) {
        error e = keyError();
        e << "Unable to export GPG keyring.";
        throw e;
    }
    ::chmod(hostPath(temporary).c_str(), 0644);
    fileops::rename(hostPath(temporary), hostPath(target));
}

std::set<std::string> AptGpgKeyManager::getKeyringFingerprints(const std::string& keyring) {
    if (!fileops::exists(hostPath(keyring))) return {};
    const std::string command = gpgBase() + " --no-default-keyring --batch --fingerprint" +
                                " --with-colons --keyring " + shell_quote(keyring);
    std::unique_ptr<RunningCommand> running = runner().start(command);
    const std::vector<std::string> lines = running->readLines();
    running->closeChecked();
    return parseFingerprints(lines);
}

std::set<std::string> AptGpgKeyManager::parseFingerprints(const std::vector<std::string>& lines) {
    std::set<std::string> fingerprints;
    bool after_primary = false;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = gpgColonFields(line);
        if (fields[0] == "pub") {
            after_primary = true;
        } else if (fields[0] == "fpr") {
            if (after_primary && fields.size() >= 10) fingerprints.insert(fields[9]);
            after_primary = false;
        }
    }
    return fingerprints;
}

// A copy of the product keyring in trusted.gpg.d would make the product keys
// trusted for every source of the system; one left by an earlier version is
// removed when it holds nothing but product keys.
void AptGpgKeyManager::removeTrustedCopy(const std::set<std::string>& product) {
    if (!fileops::exists(hostPath(kTrustedCopy))) return;
    for (const std::string& fingerprint : getKeyringFingerprints(kTrustedCopy)) {
        if (!product.count(fingerprint)) {
            Log(Log::INFO) << "Notice: " << kTrustedCopy
                           << " holds keys that are not product keys; it stays";
            return;
        }
    }
    Log(Log::INFO) << "Removing the product keys from " << kTrustedCopy;
    fileops::remove(hostPath(kTrustedCopy));
}

void AptGpgKeyManager::removeKeysFromLegacyKeyring(const std::set<std::string>& product) {
    if (!isCommandAvailable(runner(), "apt-key")) return;
    const std::set<std::string> legacy = getKeyringFingerprints(kLegacyKeyring);
    std::string command = std::string("apt-key --keyring ") + kLegacyKeyring + " del";
    bool any = false;
    for (const std::string& fingerprint : legacy) {
        if (!product.count(fingerprint)) continue;
        command += " " + shell_quote(fingerprint);
        any = true;
    }
    if (!any) return;
    const int status = runCommand(runner(), command).status;
    if (status != 0) Log(Log::INFO) << "Warning: '" << command << "' ended with " << status;
}
