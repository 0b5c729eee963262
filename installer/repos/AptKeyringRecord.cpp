// The record of the last full update of the product keyring, kept in the installer's cache,
// which lets an update that would change nothing run no GnuPG.
#include "installer/repos/AptKeyringRecord.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "common/base/AtomicFile.h"
#include "common/base/Log.h"
#include "common/base/PrivateDirectory.h"
#include "common/base/error.h"
#include "common/packages/FileDigest.h"

// Must end in a slash: file names are appended directly, and the folder checks cut off the last
// character.
const char* const AptKeyringRecord::kFolder = "/var/cache/quindarel_installer/";
const char* const AptKeyringRecord::kRecordName = "apt-product-keyring.sums";
const char* const AptKeyringRecord::kCopyName = "apt-product-keyring.gpg";

namespace {

// The sum of a file that does not exist. AptGpgKeyManager::updateKeys() compares with the literal
// "-", so the two must stay equal.
const char* const kAbsent = "-";

/// Root's own regular file (not a link) that nobody else may change.
bool isRootsOwn(const std::string& path) {
    struct stat status;
    // lstat() does not follow a link, so a link fails S_ISREG. The mask 022 covers write
    // permission for group and others: 0644 passes, 0664 does not.
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 022) == 0;
}

/// The folder, and its files, are trusted only when root alone can change
/// them: what they say decides which keys APT trusts.
bool folderIsRootsOwn(const std::string& folder) {
    struct stat status;
    // With the trailing slash lstat() would follow a link to a folder; without it the link itself
    // is seen and refused by S_ISDIR.
    const std::string bare = folder.substr(0, folder.size() - 1);
    return ::lstat(bare.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 022) == 0;
}

bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is a success with empty bytes, not a failure.
    bytes = text.str();
    return !in.bad();
}

}  // namespace

bool AptKeyringRecord::Files::operator==(const Files& other) const {
    // aptKey counts as well: without the command the legacy keyring is not cleaned, so a record
    // made then must not match once apt-key is there.
    return keyring == other.keyring && trustedCopy == other.trustedCopy &&
           legacy == other.legacy && aptKey == other.aptKey;
}

std::string AptKeyringRecord::sumOfText(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr))
        THROW_INTERNAL_ERROR("installer/repos/AptKeyringRecord");
    return FileDigest::hex(digest, size);
}

std::string AptKeyringRecord::sumOfFile(const std::string& path) {
    struct stat status;
    // A dangling link still passes lstat(), so it reads as "unreadable" below and not as absent.
    if (::lstat(path.c_str(), &status) != 0) return kAbsent;
    std::string bytes;
    // An unreadable file gets a sum no record holds.
    if (!readWhole(path, bytes)) return "unreadable";
    return sumOfText(bytes);
}

std::set<std::string> AptKeyringRecord::sumsOf(const std::set<std::string>& keys) {
    std::set<std::string> sums;
    // The sum covers the exact bytes of the key text, so the same key in a different encoding
    // counts as another key.
    for (const std::string& key : keys) sums.insert(sumOfText(key));
    return sums;
}

AptKeyringRecord AptKeyringRecord::read(const std::string& root) {
    AptKeyringRecord record;
    const std::string folder = root + kFolder;
    const std::string path = folder + kRecordName;
    std::string text;
    // A failed check gives a default record instead of an error.
    if (!folderIsRootsOwn(folder) || !isRootsOwn(path) || !readWhole(path, text)) return record;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, sum, flag;
        // Lines of an unknown kind are skipped. A repeated file line replaces the earlier one,
        // while "key" lines add up.
        words >> kind >> sum;
        if (kind == "keyring") record.files.keyring = sum;
        if (kind == "trusted") record.files.trustedCopy = sum;
        if (kind == "legacy") {
            record.files.legacy = sum;
            // The legacy line has a third word: "apt-key" sets the flag, while "-" or a missing
            // word clears it.
            record.files.aptKey = (words >> flag) && flag == "apt-key";
        }
        if (kind == "key") record.keys.insert(sum);
        if (kind == "made-from-none") record.fromNone = true;
    }
    // A record without its keyring's sum describes nothing.
    if (record.files.keyring.empty() || record.files.keyring == kAbsent) return AptKeyringRecord();
    return record;
}

void AptKeyringRecord::write(const std::string& root, const std::string& keyringPath) const {
    const std::string folder = root + kFolder;
    std::ostringstream text;
    // read() parses this format back, so the two must change together: one word for the kind, a
    // blank, then the sum.
    text << "keyring " << files.keyring << "\ntrusted " << files.trustedCopy << "\nlegacy "
         << files.legacy << (files.aptKey ? " apt-key" : " -") << "\n";
    for (const std::string& key : keys) text << "key " << key << "\n";
    if (fromNone) text << "made-from-none\n";
    try {
        const std::string refused = make_private_directory(folder.substr(0, folder.size() - 1));
        if (!refused.empty()) {
            Log(Log::INFO) << "The product keyring's record is not kept: " << refused;
            return;
        }
        std::string keyring;
        // The copy is kept only for a keyring that started from none, since only then do the
        // recorded keys alone account for its contents. It is written before the record: if the
        // run stops in between, the older record's sum does not match a differing copy, and copy()
        // refuses it.
        if (fromNone && readWhole(keyringPath, keyring))
            AtomicFile::replace(folder + kCopyName, keyring, 0600, AtomicFile::Existing::replace);
        AtomicFile::replace(folder + kRecordName, text.str(), 0600, AtomicFile::Existing::replace);
    } catch (const error& e) {
        // The keyring is already updated at this point, so a record that cannot be written is
        // logged and does not fail the update.
        Log(Log::INFO) << "The product keyring's record is not kept: " << e.message();
    }
}

bool AptKeyringRecord::holds(const Files& found, const std::set<std::string>& keySums) const {
    if (found.keyring == kAbsent || !(found == files)) return false;
    // A subset is enough: with keys a and b recorded, a request for a holds, while one for a and c
    // does not.
    for (const std::string& sum : keySums)
        if (!keys.count(sum)) return false;
    return true;
}

bool AptKeyringRecord::madeFrom(const Files& found, const std::set<std::string>& keySums) const {
    // Here the key sets must be equal, unlike in holds(): the copy contains every recorded key, so
    // using a record of a and b for a request of a alone would also bring in b.
    if (found.keyring != kAbsent || !fromNone || keySums != keys) return false;
    Files expected = files;
    // The record's own keyring sum describes the file that is now missing. Setting it to absent
    // leaves the comparison to the trusted copy, the legacy keyring and the apt-key flag.
    expected.keyring = kAbsent;
    return found == expected;
}

std::string AptKeyringRecord::copy(const std::string& root) const {
    const std::string path = root + kFolder + kCopyName;
    std::string bytes;
    // The sum ties the copy to this record. An empty result makes placeCopy() return false, and
    // the update then goes through GnuPG.
    if (!isRootsOwn(path) || !readWhole(path, bytes) || sumOfText(bytes) != files.keyring)
        return std::string();
    return bytes;
}
