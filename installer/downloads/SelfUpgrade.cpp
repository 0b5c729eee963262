// The installer's replacement by the exact version a catalogue demands: the check of the
// demand and the download of that version.
#include "installer/downloads/SelfUpgrade.h"

#include <cctype>
#include <functional>
#include <vector>

#include "common/base/BuildInfo.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/system/Opsys.h"
#include "common/text/tinybind.h"
#include "installer/downloads/MirrorPath.h"

namespace {

// Turns a catalogue element's version demand into process-wide values and decides whether the
// running program has to be replaced. The public check passes through checkDemandOf, which reads
// the attributes, fills in defaults, validates the result, stores it here and only then compares
// versions. The decision leaves as a thrown NeedSelfUpgrade, so whoever catches it picks up the
// details through required(). The values live in one function-local static, which each accepted
// demand overwrites as a whole and clearRequired() empties. The platform name built at the end is
// the default binary name.
SelfUpgrade::Required& requiredValues() {
    static SelfUpgrade::Required values;
    return values;
}

bool isMd5Text(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        // The casts are needed because these functions are undefined for negative values, which a
        // plain char may hold for bytes above 0x7f.
        if (!std::isxdigit(static_cast<unsigned char>(c)) ||
            std::isupper(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool isVersionText(const std::string& text) {
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) &&
            std::string("._+~:-").find(c) == std::string::npos)
            return false;
    }
    // "/" is not among the accepted characters, so a version cannot add a folder to a file name.
    // "1.2~rc1" passes, "1..2" and an empty text do not.
    return !text.empty() && text.find("..") == std::string::npos;
}

std::string location(const TiXmlElement* element) {
    return " (row:" + std::to_string(element->Row()) + " col:" + std::to_string(element->Column()) +
           ")";
}

/// The binary's folder and name end up in a download address and a local
/// path: neither may leave the folders meant for them.
void checkDemand(const SelfUpgrade::Required& demand, const TiXmlElement* element) {
    try {
        checkMirrorPath(demand.binary_directory, "/");
        checkMirrorPath(demand.binary_name, demand.binary_directory);
    } catch (error& e) {
        e.push_back(error::REPOSITORY, error::REPEAT_USELESS, error::STATE_STABLE,
                    error::SUPPORT_NEEDED);
        e << "exact_required_deckwright" << location(element);
        // The error was caught by reference, so the bare throw passes on the same object with the
        // element's position added.
        throw;
    }
    // The version names the cached binary's file.
    if (!isVersionText(demand.version)) {
        error e = error::repository();
        e << "The version attribute of exact_required_deckwright" << location(element)
          << " is not a version: '" << demand.version << "'";
        throw e;
    }
    // An empty digest is accepted, as the attribute is optional.
    if (!demand.md5.empty() && !isMd5Text(demand.md5)) {
        error e = error::repository();
        e << "The md5 attribute of exact_required_deckwright" << location(element)
          << " is not 32 lower-case hexadecimal digits: '" << demand.md5 << "'";
        throw e;
    }
}

std::string withDefault(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}

// Gives at least one part, so parts[0] exists even for an empty text, which yields one empty part.
std::vector<std::string> splitDots(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type dot = text.find('.', start);
        // Without a further dot the length is npos - start, which substr cuts to the rest of the
        // text.
        parts.push_back(text.substr(start, dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

std::string versionPart(const Opsys& system) {
    if (system.name() != "Linux") return system.version();
    std::vector<std::string> parts = splitDots(system.version());
    if (system.isDebianFamily()) {
        // The first resize cuts and the second pads: Debian "11.6" becomes "11" and then "11.0",
        // while another family member's "22.04.3" becomes "22.04".
        parts.resize(system.vendor() == "Debian" ? 1 : 2, "0");
        parts.resize(2, "0");
    } else if (system.isRedHatFamily()) {
        // Keeps the major part alone: "8.9" gives "8".
        parts.resize(1);
    } else {
        return system.version();
    }
    std::string text = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) text += "." + parts[i];
    return text;
}

/// The check of the demand in element; modeOf tells, when the demand
/// differs from the running version, whether self-upgrade is switched on.
void checkDemandOf(const TiXmlElement* element, const std::function<SelfUpgrade::Mode()>& modeOf) {
    Log{Log::DEBUG} << "DEBUG: SelfUpgrade::check_required_DW_version entry";
    if (!element) return;
    const TiXmlElement* demandElement = element->FirstChildElement("exact_required_deckwright");
    if (!demandElement) return;
    SelfUpgrade::Required demand;
    demand.version = tinybind::get_attribute_or_empty(demandElement, "version");
    // Returning here leaves an earlier demand stored, since nothing has been written yet.
    if (demand.version.empty()) return;
    demand.binary_directory = withDefault(
        tinybind::get_attribute_or_empty(demandElement, "binary_directory"), "Vexon_Installer");
    demand.binary_name = tinybind::get_attribute_or_empty(demandElement, "binary_name");
    // Tested separately instead of through withDefault, whose fallback argument would query the
    // system even when the name is given.
    if (demand.binary_name.empty()) demand.binary_name = SelfUpgrade::get_platform_binary_name();
    demand.md5 = tinybind::get_attribute_or_empty(demandElement, "md5");
    checkDemand(demand, demandElement);
    // Stored after the check, so a refused demand changes nothing, and before the comparison, so
    // the values are in place when NeedSelfUpgrade is thrown. They are also kept when the versions
    // match.
    requiredValues() = demand;

    const std::string own = build_info::version;
    // The last quote is left open; both log lines below close it.
    const std::string versions =
        "Current deckwright version '" + own + "', required = '" + demand.version;
    Log{Log::DEBUG} << versions << "'";
    if (!(Version(own) == Version(demand.version))) {
        if (modeOf() == SelfUpgrade::Mode::UPGRADE) throw SelfUpgrade::NeedSelfUpgrade();
        Log{Log::WARNING} << versions << "', but won't upgrade self due --disable-self-upgrade";
    }
    Log{Log::DEBUG} << "DEBUG: SelfUpgrade::check_required_DW_version out";
}

}  // namespace

void SelfUpgrade::check_required_DW_version(const TiXmlElement* element, Mode mode) {
    checkDemandOf(element, [mode] { return mode; });
}

// The reference is to the shared object itself, so a later demand or clearRequired() changes what
// a caller holding it sees.
const SelfUpgrade::Required& SelfUpgrade::required() { return requiredValues(); }

void SelfUpgrade::clearRequired() { requiredValues() = Required(); }

std::string SelfUpgrade::get_platform_binary_name() { return platform_binary_name(Opsys()); }

std::string SelfUpgrade::platform_binary_name(const Opsys& system) {
    std::string arch = system.arch();
    if (arch == "i486" || arch == "i586" || arch == "i686") arch = "i386";
    // Vendor "Debian", version "11.6" and arch "i686" give "quindarel_installer_Debian_11.0_i386".
    return "quindarel_installer_" + system.vendor() + "_" + versionPart(system) + "_" + arch;
}
