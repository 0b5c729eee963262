#include "installer/install/AptPackageWords.h"

#include <cctype>

#include "common/base/StringPool.h"
#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/text/TextEscape.h"
#include "installer/configurators/PackageNames.h"
#include "installer/install/PackageRoles.h"

namespace {

bool isArchText(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    }
    return true;
}

void refuseWord(const std::string& what, const std::string& text) {
    throw error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
        << "Invalid package " << what << " for apt-get: '" << text << "'";
}

std::string nameWithArch(const std::string& name, const std::string& arch) {
    if (!isPackageNameText(name)) refuseWord("name", name);
    if (arch.empty()) return name;
    if (!isArchText(arch)) refuseWord("architecture", arch);
    return name + ":" + arch;
}

std::string packageWord(const Package& package) {
    if (package.getType() == Package::DUMMY) {
        const Dependency::ptr removed = package.getObsolete(0);
        return nameWithArch(removed->getName(), package.getArch()) + "-";
    }
    std::string word = nameWithArch(package.getName(), package.getArch());
    if (package.getType() == Package::BUILD) {
        const std::string version = package.hasVersion() ? package.getVersion().toString() : "";
        if (version.empty()) THROW_INTERNAL_ERROR("installer/install/AptPackageWords");
        if (!isAptVersionText(version)) refuseWord("version", version);
        word += "=" + version;
    }
    return word;
}

bool removesExtension(const Package& remover, Repository* repository) {
    if (!repository) return false;
    const std::string name = remover.getObsolete(0)->getName();
    return dynamic_cast<const ExtCatalogPackage*>(repository->findInstalled(internString(name))) !=
           nullptr;
}

bool takesPart(const Package& package, Repository* repository) {
    if (dynamic_cast<const ExtCatalogPackage*>(&package)) return false;
    if (package.getType() == Package::DUMMY) {
        return isRemover(package) && !removesExtension(package, repository);
    }
    return true;
}

}  // namespace

bool isAptVersionText(const std::string& text) {
    std::size_t start = 0;
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        if (colon == 0) return false;
        for (std::size_t i = 0; i < colon; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        }
        start = colon + 1;
    }
    if (start >= text.size() || !std::isdigit(static_cast<unsigned char>(text[start]))) {
        return false;
    }
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '+' && c != '~' &&
            c != '-' && c != ':') {
            return false;
        }
    }
    return true;
}

std::string aptPackageWords(const cpkgs_t& list, Repository* repository) {
    std::string words;
    for (const Package* package : list) {
        if (takesPart(*package, repository)) words += " " + shell_quote(packageWord(*package));
    }
    return words;
}
