// Detection of the running operating system from the kernel and the
// distribution's files.
#include <sys/utsname.h>

#include <boost/filesystem/operations.hpp>
#include <boost/regex.hpp>
#include <fstream>

#include "common/base/Log.h"
#include "common/system/Opsys.h"

namespace {

namespace fs = boost::filesystem;

bool exists(const std::string& path) {
    boost::system::error_code ec;
    return fs::exists(path, ec);
}

bool isDirectory(const std::string& path) {
    boost::system::error_code ec;
    return fs::is_directory(path, ec);
}

/// DISTRIB_ID and DISTRIB_RELEASE of the LSB file, exactly as written.
void readLsbRelease(const std::string& path, std::string& vendor, std::string& version) {
    std::ifstream in(path);
    static const boost::regex assignment("^(.+)=(.+)$");
    std::string line;
    boost::smatch match;
    while (std::getline(in, line)) {
        if (!boost::regex_match(line, match, assignment)) continue;
        if (match[1] == "DISTRIB_ID") vendor = match[2];
        if (match[1] == "DISTRIB_RELEASE") version = match[2];
    }
}

struct ReleaseFile {
    const char* path;
    const char* vendor;
};

// The first of these that exists names the vendor.
const ReleaseFile kReleaseFiles[] = {
    {"/etc/debian_version", "Debian"},         {"/etc/oracle-release", "Oracle"},
    {"/etc/CloudLinux-release", "CloudLinux"}, {"/etc/almalinux-release", "AlmaLinux"},
    {"/etc/rocky-release", "Rocky"},           {"/etc/redhat-release", "RedHat"},
};

struct Rebuild {
    const char* word;
    const char* vendor;
};

// Distributions whose redhat-release line names them, in the order tried.
const Rebuild kRedHatRebuilds[] = {
    {"CentOS", "CentOS"},       {"CloudLinux", "CloudLinux"}, {"Vesselbox", "VBLinux"},
    {"AlmaLinux", "AlmaLinux"}, {"Rocky", "Rocky"},
};

bool contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

/// The version (and for RedHat the rebuild) from the first line of a
/// release file. A line without digits or dots leaves the version alone.
void readReleaseLine(const std::string& line, std::string& vendor, std::string& version) {
    static const boost::regex numbered("[^0-9.]* ?([0-9.]+) ?.*");
    boost::smatch match;
    if (!boost::regex_match(line, match, numbered)) return;
    version = match[1];
    if (contains(line, "Enterprise Server"))
        version = "es" + version;
    else if (contains(line, "Enterprise Linux"))
        version = "el" + version;
    if (vendor != "RedHat") return;
    for (const Rebuild& rebuild : kRedHatRebuilds) {
        if (contains(line, rebuild.word)) {
            vendor = rebuild.vendor;
            return;
        }
    }
}

void readReleaseFiles(const std::string& root, std::string& vendor, std::string& version) {
    for (const ReleaseFile& file : kReleaseFiles) {
        const std::string path = root + file.path;
        if (!exists(path)) continue;
        vendor = file.vendor;
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        readReleaseLine(line, vendor, version);
        return;
    }
}

/// Inside a Vesselbox container: /proc/vb is there and the process's
/// status names an environment id above 0.
bool inContainer(const std::string& root) {
    if (!isDirectory(root + "/proc/vb")) return false;
    std::ifstream in(root + "/proc/self/status");
    static const boost::regex envId("^envID:[[:space:]]*([[:digit:]]+)$");
    std::string line;
    boost::smatch match;
    while (std::getline(in, line)) {
        if (!boost::regex_match(line, match, envId)) continue;
        const std::string digits = match[1];
        return digits.find_first_not_of('0') != std::string::npos;
    }
    return false;
}

void applyOverride(std::string& field, const std::string& value) {
    if (!value.empty()) field = value;
}

}  // namespace

Opsys::opsys_detect::opsys_detect(const std::string& root) {
    const std::string lsb = root + "/etc/lsb-release";
    if (exists(lsb)) readLsbRelease(lsb, vendor, version);
    if (vendor.empty() || version.empty()) readReleaseFiles(root, vendor, version);
    if (vendor != "CloudLinux" && inContainer(root)) environment = "vb";

    struct utsname system;
    if (::uname(&system) == 0) {
        name = system.sysname;
        arch = system.machine;
    }

    applyOverride(name, override_name);
    applyOverride(vendor, override_vendor);
    applyOverride(version, override_version);
    applyOverride(arch, override_arch);
    applyOverride(environment, override_environment);

    // One piece: the log marks an empty piece, and empty fields are common here.
    Log(Log::INFO) << "Got OS name " + name + ", vendor " + vendor + ", version " + version +
                          ", arch " + arch + ", environment " + environment;
}
