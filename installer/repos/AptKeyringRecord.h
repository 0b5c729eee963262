#pragma once

#include <set>
#include <string>

/// What the last full update of the product keyring left behind, so that a
/// later update that would change nothing runs no GnuPG at all.
///
/// It lives in the installer's own cache folder (kFolder, root's alone) as a
/// text file of SHA-256 sums: of the keyring as it was left, of every key
/// text merged into it, and of the two older keyrings that the update
/// cleaned (trusted.gpg.d's copy and the legacy keyring, "-" when absent).
/// A keyring made from none by one update also leaves a copy of itself
/// there: a run that found no keyring (a listing takes its keyring back at
/// its end) and wants the very same keys gets that copy instead of a new
/// import, since GnuPG would write the same bytes.
///
/// A record or a copy that is missing, unreadable, malformed or that does not
/// match what it describes only costs a full update.
class AptKeyringRecord {
  public:
    /// The files' sums as they are now below root ("" on a real run).
    struct Files {
        std::string keyring;
        std::string trustedCopy;
        std::string legacy;
        bool aptKey = false;  ///< whether apt-key could clean the legacy keyring
        bool operator==(const Files& other) const;
    };

    static const char* const kFolder;
    static const char* const kRecordName;
    static const char* const kCopyName;

    /// The sum of a file's bytes, "-" when it does not exist.
    static std::string sumOfFile(const std::string& path);
    static std::string sumOfText(const std::string& text);
    /// The sums of the key texts.
    static std::set<std::string> sumsOf(const std::set<std::string>& keys);

    /// The record below root; an empty one when there is none or it cannot
    /// be trusted (not root's, a link, open to others).
    static AptKeyringRecord read(const std::string& root);
    /// Writes the record (and, for a keyring made from none, its copy) below
    /// root; a failure is logged only, as the record is a cache.
    void write(const std::string& root, const std::string& keyringPath) const;

    /// Whether the keyring as found already holds every key: the files are
    /// as this record left them and every key was merged before.
    bool holds(const Files& found, const std::set<std::string>& keySums) const;
    /// Whether, with no keyring found, the copy is what an update would make:
    /// the record's keyring was made from none from exactly these keys.
    bool madeFrom(const Files& found, const std::set<std::string>& keySums) const;
    /// The bytes of the copy when its sum is the record's keyring sum; ""
    /// otherwise.
    std::string copy(const std::string& root) const;

    Files files;
    std::set<std::string> keys;
    bool fromNone = false;
};
