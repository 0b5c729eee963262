// The packages of a list as a package manager's command line names them, each checked
// against that manager's grammars.
#include "installer/install/PackageWords.h"

#include <cctype>

#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "installer/configurators/PackageNames.h"
#include "installer/install/PackageRoles.h"

namespace {

// Turns a package list into the words of one package manager's command line. packageWords() drops
// what that manager must not be told about, then wordOf() builds a word from each remaining
// package. Name, architecture and version are each checked before they are joined with ":" and
// "=". The first text that fails throws from here, so a caller gets the words of the whole list or
// none.
void refusePackageWord(const PackageGrammar& grammar, const std::string& what,
                       const std::string& text) {
    throw error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
        << "Invalid package " << what << " for " << grammar.tool << ": '" << text << "'";
}

std::string checkedNameWithArch(const PackageGrammar& grammar, const std::string& name,
                                const std::string& arch) {
    if (!isPackageNameText(name)) refusePackageWord(grammar, "name", name);
    if (arch.empty()) return name;
    if (!grammar.isArch(arch)) refusePackageWord(grammar, "architecture", arch);
    return name + ":" + arch;
}

// A DUMMY is named by the first package it obsoletes, not by itself, so it must have one;
// namedToPackageManager() lets a DUMMY through only if it is a remover. A BUILD package foo of
// amd64 at 1.2-3 gives "foo:amd64=1.2-3"; other types carry no version, which leaves the choice to
// the package manager.
PackageWord wordOf(const Package& package, const PackageGrammar& grammar) {
    PackageWord word;
    if (package.getType() == Package::DUMMY) {
        word.removal = true;
        word.text =
            checkedNameWithArch(grammar, package.getObsolete(0)->getName(), package.getArch());
        return word;
    }
    word.text = checkedNameWithArch(grammar, package.getName(), package.getArch());
    if (package.getType() == Package::BUILD) {
        const std::string version = package.hasVersion() ? package.getVersion().toString() : "";
        if (version.empty()) THROW_INTERNAL_ERROR("installer/install/PackageWords");
        if (!grammar.isVersion(version)) refusePackageWord(grammar, "version", version);
        word.text += "=" + version;
    }
    return word;
}

bool removesInstalledExtension(const Package& remover, Repository* repository) {
    if (!repository) return false;
    const std::string name = remover.getObsolete(0)->getName();
    // The cast of a null pointer is null, so a name that is not installed counts as no extension
    // and its removal stays on the command line.
    return dynamic_cast<const ExtCatalogPackage*>(repository->findInstalled(internString(name))) !=
           nullptr;
}

bool namedToPackageManager(const Package& package, Repository* repository) {
    if (dynamic_cast<const ExtCatalogPackage*>(&package)) return false;
    if (package.getType() == Package::DUMMY) {
        return isRemover(package) && !removesInstalledExtension(package, repository);
    }
    return true;
}

}  // namespace

std::vector<PackageWord> packageWords(const cpkgs_t& list, Repository* repository,
                                      const PackageGrammar& grammar) {
    std::vector<PackageWord> words;
    for (const Package* package : list) {
        if (namedToPackageManager(*package, repository)) words.push_back(wordOf(*package, grammar));
    }
    return words;
}

// Only the first colon counts. "2:1.0-1" sets start to 2 and "1.0-1" leaves it 0; ":1.0" and
// "a:1.0" return false with start still 0.
bool skipVersionEpoch(const std::string& text, std::size_t& start) {
    start = 0;
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return true;
    if (colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    start = colon + 1;
    return true;
}
