// The products' signing keys in the RPM database: the keys installed, described and imported
// with rpm.
#include "installer/repos/YumGpgKeyManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/TextEscape.h"
#include "installer/repos/AutoremovedTempdir.h"
#include "installer/repos/AutoremovedTempfile.h"
#include "installer/repos/CommandRetries.h"

// Replaces the products' signing keys by running rpm and GnuPG through the context's runner.
// updateKeys has describeKey collect the key ids and user ids of the new keys, then imports them,
// and last lets removeOldVexonKeys erase installed key packages that carry a known user id but not
// a new key id. Those two sets alone decide what is erased, so they must be complete before the
// removal. A failed import throws, while a failure to read a key, list the installed ones or erase
// old ones is logged and the run goes on. The query prints one package per line, and installedKeys
// splits it at the first blank.
const char* const YumGpgKeyManager::kQueryCommand =
    "rpm -qa 'gpg-pubkey*' --queryformat '%{Name}-%{Version}-%{Release} %{Summary}\\n'";

namespace {

/// GnuPG's colon listing writes some bytes of a user id as "\xHH".
std::string unescapeColonText(const std::string& text) {
    std::string result;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        // The bound i + 3 < size makes sure that both digits exist before they are read. "\x3a"
        // turns into ':', which could not stand unescaped in a colon-separated field; a cut-off
        // "\x3" is copied as it is.
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            result += static_cast<char>(std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            result += text[i];
        }
    }
    return result;
}

/// The version part of a key package's name-version-release: the short key id.
std::string keyPackageVersion(const std::string& nvr) {
    const std::string prefix = "gpg-pubkey-";
    if (nvr.compare(0, prefix.size(), prefix) != 0) return std::string();
    const std::string rest = nvr.substr(prefix.size());
    // "gpg-pubkey-89abcdef-5f000000" gives "89abcdef". Without a second hyphen find returns npos
    // and the whole rest is taken.
    return rest.substr(0, rest.find('-'));
}

/// The user id that a key package's summary names: rpm writes "gpg(<uid>)"
/// or, since 4.17, "<uid> public key".
std::string summaryUserId(const std::string& summary) {
    const std::string suffix = " public key";
    // The size test asks for at least one character between the brackets, so "gpg()" yields no
    // user id. "gpg(A <a@b>)" has 12 characters, and substr(4, 7) leaves "A <a@b>".
    if (summary.size() > 5 && summary.compare(0, 4, "gpg(") == 0 && summary.back() == ')')
        return summary.substr(4, summary.size() - 5);
    if (summary.size() > suffix.size() &&
        summary.compare(summary.size() - suffix.size(), suffix.size(), suffix) == 0)
        return summary.substr(0, summary.size() - suffix.size());
    // An empty result makes removeOldVexonKeys pass over the package, so a summary in neither form
    // is never matched.
    return std::string();
}

// The cast to unsigned char is needed because isalnum is undefined for negative char values.
// removeOldVexonKeys leaves alone a package whose name has other characters, such as blanks or
// wildcards.
bool isPackageNameText(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

// The list is built once, at the first call, and lives until the program ends, so the returned
// reference stays valid.
const std::vector<std::string>& YumGpgKeyManager::defaultKeySummaries() {
    static const std::vector<std::string> summaries{
        "gpg(Vexon Packaging Team <packaging@vexon.com>)",
        "gpg(Vexon Build Team <build@vexon.com>)",
    };
    return summaries;
}

YumGpgKeyManager::YumGpgKeyManager(const Context& context, std::vector<std::string> summaries)
    : GpgKeyManager(context), summaries_(std::move(summaries)) {}

void YumGpgKeyManager::importKey(const std::string& key) {
    // The file object must outlive the command below, since rpm reads the key from its path on
    // each attempt.
    const AutoremovedTempfile file(context().root, kKeyFilePattern, key);
    std::string output;
    const int status = CommandRetries(runner(), 11, pause_)
                           .run("/bin/rpm --import " + shell_quote(file.path()), output);
    if (status != 0) {
        error e = error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << "Unable to import GPG key.";
        e.push_back() << output;
        throw e;
    }
}

void YumGpgKeyManager::updateKeys(const std::set<std::string>& keys) {
    // Without this return described would stay true and ids empty, and removeOldVexonKeys would
    // then erase every key package with a configured user id.
    if (keys.empty()) {
        Log(Log::DEBUG) << "DEBUG: no product GPG keys to import; the RPM keys stay as they are";
        return;
    }
    std::set<std::string> ids;
    std::set<std::string> user_ids;
    // Summaries are reduced to bare user ids so that they compare equal whichever of the two forms
    // the installed rpm writes.
    for (const std::string& summary : summaries_) user_ids.insert(summaryUserId(summary));
    bool described = true;
    for (const std::string& key : keys) {
        const std::size_t before = ids.size();
        describeKey(key, ids, user_ids);
        // A key counts as read when it adds an id. One that repeats the id of an earlier key adds
        // none either, and then the old keys stay as well.
        if (ids.size() == before) described = false;
    }
    for (const std::string& key : keys) importKey(key);
    // The id of an unread key is missing from ids, so a removal now could erase the very key that
    // was just imported.
    if (!described) {
        Log(Log::INFO) << "removeInstalledVexonKeys: the new keys could not be read; "
                          "older product keys stay";
        return;
    }
    removeOldVexonKeys(ids, user_ids);
}

void YumGpgKeyManager::describeKey(const std::string& key, std::set<std::string>& ids,
                                   std::set<std::string>& user_ids) {
    try {
        const std::string gpg = findGpgCommand(context().root);
        // Leaving both sets untouched is how the caller learns of the failure: updateKeys sees
        // that ids did not grow.
        if (gpg.empty()) return;
        const AutoremovedTempdir home(context().root, "/tmp/vexon.deckwright.gpg.home.XXXXXXXX");
        const AutoremovedTempfile file(context().root, kKeyFilePattern, key);
        // With show-only GnuPG lists the key without storing it, and the temporary home keeps the
        // user's own keyring and settings out of it.
        const CommandOutput listing =
            runCommand(runner(), gpg + " --no-options --homedir " + shell_quote(home.path()) +
                                     " --batch --with-colons --import-options show-only --import " +
                                     shell_quote(file.path()));
        if (listing.status != 0) return;
        for (const std::string& line : listing.lines) {
            const std::vector<std::string> fields = gpgColonFields(line);
            if (fields[0] == "pub" && fields.size() > 4 && fields[4].size() >= 8) {
                // The last eight digits of the long id are the short one: "0123456789ABCDEF"
                // becomes "89abcdef". Lower case is needed because removeOldVexonKeys compares it
                // exactly with the package version.
                std::string id = fields[4].substr(fields[4].size() - 8);
                std::transform(id.begin(), id.end(), id.begin(), ::tolower);
                ids.insert(id);
            } else if (fields[0] == "uid" && fields.size() > 9) {
                user_ids.insert(unescapeColonText(fields[9]));
            }
        }
    } catch (const error& e) {
        Log(Log::INFO) << "Unable to read the GPG key: " << e.message();
    }
}

std::vector<YumGpgKeyManager::InstalledKey> YumGpgKeyManager::installedKeys() {
    std::string output;
    const int status = CommandRetries(runner(), 11, pause_).run(kQueryCommand, output);
    if (status != 0) {
        error e = error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << output;
        throw e;
    }
    std::vector<InstalledKey> keys;
    std::string::size_type start = 0;
    while (start < output.size()) {
        const std::string::size_type end = output.find('\n', start);
        // For a last line without a newline end is npos, and substr cuts the oversized length at
        // the end of the text; start then becomes the size and ends the loop.
        const std::string line = output.substr(start, end - start);
        start = end == std::string::npos ? output.size() : end + 1;
        if (line.empty()) continue;
        const std::string::size_type blank = line.find(' ');
        if (blank == std::string::npos) {
            Log(Log::DEBUG) << "Unable to find whitespace delimeter in line: " << line;
            continue;
        }
        keys.push_back(InstalledKey{line.substr(0, blank), line.substr(blank + 1)});
    }
    return keys;
}

void YumGpgKeyManager::removeOldVexonKeys(const std::set<std::string>& keep_ids,
                                          const std::set<std::string>& user_ids) {
    std::vector<InstalledKey> installed;
    try {
        installed = installedKeys();
    } catch (const error& e) {
        // The new keys are already imported at this point, so a failed listing merely leaves the
        // old ones beside them.
        Log(Log::INFO) << "removeInstalledVexonKeys: " << kQueryCommand << "\n" << e.message();
        return;
    }
    std::string command = "rpm -e --allmatches";
    bool any = false;
    for (const InstalledKey& key : installed) {
        const std::string user_id = summaryUserId(key.summary);
        if (user_id.empty() || !user_ids.count(user_id) || !isPackageNameText(key.nvr)) continue;
        // With keep_ids holding "89abcdef", gpg-pubkey-89abcdef-5f000000 stays, while
        // gpg-pubkey-01234567-5e000000 with the same user id is put on the command line.
        if (keep_ids.count(keyPackageVersion(key.nvr))) continue;
        command += " " + shell_quote(key.nvr);
        any = true;
    }
    // rpm -e without a package name would fail, so nothing is run when no old key was found.
    if (!any) return;
    std::string output;
    const int status = CommandRetries(runner(), 1, pause_).run(command, output);
    if (status != 0) Log(Log::INFO) << "Warning: '" << command << "' failed: " << output;
}
