// The product keyring of APT, built with GnuPG in a private home and trusted only by the
// products' own apt lines.
#include "installer/repos/AptGpgKeyManager.h"

#include <sys/stat.h>

#include <fstream>
#include <istream>
#include <memory>
#include <sstream>

#include "common/base/AtomicFile.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/fileops.h"
#include "common/text/TextEscape.h"
#include "installer/repos/AutoremovedTempfile.h"
#include "installer/repos/OpenPgpKeyring.h"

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
    : GpgKeyManager(context), gpg_(findGpg(context.root)), home_(context.root, kHomePattern) {}

std::string AptGpgKeyManager::findGpg(const std::string& root) {
    const std::string name = findGpgCommand(root);
    if (!name.empty()) return name;
    error e = keyError();
    e << "gnupg, gnupg2 and gnupg1 do not seem to be installed - unable to import GPG key.";
    throw e;
}

std::string AptGpgKeyManager::gpgBase() const {
    return gpg_ + " --no-options --homedir " + shell_quote(home_.path());
}

std::vector<std::string> AptGpgKeyManager::runGpg(const std::string& arguments,
                                                  const char* failure) {
    const std::string command = gpgBase() + " " + arguments;
    try {
        std::unique_ptr<RunningCommand> running = runner().start(command);
        std::vector<std::string> lines = running->readLines();
        running->closeChecked();
        return lines;
    } catch (error& e) {
        e.push_back(error::SYSTEM, error::REPEAT_USELESS, error::STATE_STABLE,
                    error::SUPPORT_MAYBE);
        e << failure;
        throw;
    }
}

AptGpgKeyManager::ImportStatus AptGpgKeyManager::importFiles(const std::string& files) {
    return parseImportStatus(
        runGpg("--batch --status-fd 1 --import " + files, "Unable to import GPG key."));
}

void AptGpgKeyManager::importKey(const std::string& key) { importKeys({key}); }

// One GnuPG run for all the keys: a key that does not import fails it, as
// it failed its own run.
AptGpgKeyManager::ImportStatus AptGpgKeyManager::importKeys(const std::set<std::string>& keys) {
    std::vector<std::unique_ptr<AutoremovedTempfile>> files;
    std::string names;
    for (const std::string& key : keys) {
        files.emplace_back(new AutoremovedTempfile(context().root, kKeyFilePattern, key));
        if (!names.empty()) names += ' ';
        names += shell_quote(files.back()->path());
    }
    return importFiles(names);
}

void AptGpgKeyManager::updateKeys(const std::set<std::string>& keys) {
    if (keys.empty()) {
        Log(Log::DEBUG) << "DEBUG: no product GPG keys to add; the product keyring stays as it is";
        return;
    }
    const AptKeyringRecord record = AptKeyringRecord::read(context().root);
    const AptKeyringRecord::Files found = foundFiles();
    const std::set<std::string> sums = AptKeyringRecord::sumsOf(keys);
    if (record.holds(found, sums)) {
        Log(Log::DEBUG) << "DEBUG: " << kKeyring << " already holds the product GPG keys";
        keepKeyring();
        return;
    }
    if (record.madeFrom(found, sums) && placeCopy(record)) return;
    const std::set<std::string> product = mergeKeys(keys);
    removeTrustedCopy(product);
    removeKeysFromLegacyKeyring(product);
    AptKeyringRecord next;
    next.files = foundFiles();
    next.fromNone = found.keyring == "-";
    next.keys = sums;
    if (!next.fromNone && record.files.keyring == found.keyring)
        next.keys.insert(record.keys.begin(), record.keys.end());
    next.write(context().root, hostPath(kKeyring));
}

AptKeyringRecord::Files AptGpgKeyManager::foundFiles() const {
    AptKeyringRecord::Files files;
    files.keyring = AptKeyringRecord::sumOfFile(hostPath(kKeyring));
    files.trustedCopy = AptKeyringRecord::sumOfFile(hostPath(kTrustedCopy));
    files.legacy = AptKeyringRecord::sumOfFile(hostPath(kLegacyKeyring));
    files.aptKey = isCommandAvailable(context().root, "apt-key");
    return files;
}

// The keyring stays as it is; APT's own user must still be able to read it.
void AptGpgKeyManager::keepKeyring() const {
    openFolderOf(kKeyring);
    ::chmod(hostPath(kKeyring).c_str(), 0644);
}

bool AptGpgKeyManager::placeCopy(const AptKeyringRecord& record) const {
    const std::string bytes = record.copy(context().root);
    if (bytes.empty()) return false;
    Log(Log::DEBUG) << "DEBUG: " << kKeyring << " is made again as the same keys made it before";
    fileops::create_directory(hostPath(fileops::dirname(kKeyring)));
    openFolderOf(kKeyring);
    AtomicFile::replace(hostPath(kKeyring), bytes, 0644, AtomicFile::Existing::replace);
    return true;
}

// The keyring is shared by the products: a run that loads one product keeps
// the keys the others put there. One GnuPG run reads the keyring and the
// keys, another writes the result; a result equal to the keyring leaves it
// as it is. Returns the fingerprints of the product keys.
std::set<std::string> AptGpgKeyManager::mergeKeys(const std::set<std::string>& keys) {
    std::vector<std::unique_ptr<AutoremovedTempfile>> files;
    std::string names;
    if (fileops::exists(hostPath(kKeyring))) names = shell_quote(kKeyring);
    for (const std::string& key : keys) {
        files.emplace_back(new AutoremovedTempfile(context().root, kKeyFilePattern, key));
        if (!names.empty()) names += ' ';
        names += shell_quote(files.back()->path());
    }
    const ImportStatus imported = importFiles(names);
    exportKeyring(kKeyring);
    // A GnuPG that names no key in its status: the keyring itself tells.
    if (imported.fingerprints.empty()) return getKeyringFingerprints(kKeyring);
    return imported.fingerprints;
}

AptGpgKeyManager::ImportStatus AptGpgKeyManager::parseImportStatus(
    const std::vector<std::string>& lines) {
    static const std::string prefix = "[GNUPG:] ";
    ImportStatus status;
    bool unchanged = false;
    for (const std::string& line : lines) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        std::istringstream words(line.substr(prefix.size()));
        std::string keyword;
        words >> keyword;
        if (keyword == "IMPORT_OK") {
            std::string reason, fingerprint;
            if (words >> reason >> fingerprint) status.fingerprints.insert(fingerprint);
        } else if (keyword == "IMPORT_RES") {
            unchanged = allUnchanged(words);
        }
    }
    status.changed = !unchanged;
    return status;
}

// IMPORT_RES <count> <no_user_id> <imported> <imported_rsa> <unchanged>
// <n_uids> <n_subk> <n_sigs> <n_revoc> <sec_read> <sec_imported> <sec_dups>
// <skipped_new_keys> <not_imported> ...: every key read was unchanged, and
// nothing was new or refused. Anything unreadable counts as a change.
bool AptGpgKeyManager::allUnchanged(std::istream& counts) {
    std::vector<unsigned long> values;
    for (std::string word; counts >> word;) {
        if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos ||
            word.size() > 9)
            return false;
        values.push_back(std::stoul(word));
    }
    if (values.size() < 14) return false;
    const unsigned long count = values.at(0);
    for (const std::size_t news : {2u, 5u, 6u, 7u, 8u, 13u})
        if (values.at(news) != 0) return false;
    return count > 0 && values.at(4) == count;
}

// Written beside the target and renamed over it: a failed export leaves the
// keyring as it was.
void AptGpgKeyManager::exportKeyring(const std::string& target) {
    const std::string directory = fileops::dirname(target);
    fileops::create_directory(hostPath(directory));
    openFolderOf(target);
    const std::string temporary = target + ".new";
    fileops::remove(hostPath(temporary));
    runGpg("--batch --yes --export -o " + shell_quote(temporary), "Unable to export GPG keyring.");
    if (!fileops::exists(hostPath(temporary))) {
        error e = keyError();
        e << "Unable to export GPG keyring.";
        throw e;
    }
    if (AptKeyringRecord::sumOfFile(hostPath(temporary)) ==
        AptKeyringRecord::sumOfFile(hostPath(target))) {
        Log(Log::DEBUG) << "DEBUG: " << target << " already holds the product GPG keys";
        fileops::remove(hostPath(temporary));
        ::chmod(hostPath(target).c_str(), 0644);
        return;
    }
    ::chmod(hostPath(temporary).c_str(), 0644);
    fileops::rename(hostPath(temporary), hostPath(target));
}

// APT reads the keyring as its own unprivileged user.
void AptGpgKeyManager::openFolderOf(const std::string& keyring) const {
    const std::string directory = hostPath(fileops::dirname(keyring));
    struct stat status;
    if (::stat(directory.c_str(), &status) == 0)
        ::chmod(directory.c_str(), (status.st_mode & 07777) | 0755);
}

std::set<std::string> AptGpgKeyManager::getKeyringFingerprints(const std::string& keyring) {
    if (!fileops::exists(hostPath(keyring))) return {};
    // A keyring of plain packets is read here; GnuPG reads anything else.
    std::ifstream in(hostPath(keyring), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::set<std::string> read;
    if (in && !bytes.str().empty() && readPrimaryFingerprints(bytes.str(), read)) return read;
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
    if (!fileops::exists(hostPath(kLegacyKeyring)) ||
        !isCommandAvailable(context().root, "apt-key"))
        return;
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
