/*
 * Enlarges a copy of the sample mirror by editing two of its text files. addManyPackages()
 * generates the names, inserts a component listing them into the Debian build file, adds that
 * component to the recommended preset and appends a line for each package to packages.txt. The
 * edits work on exact text anchors, indentation included, and throw when one is missing.
 */
#include "tests/support/sandbox/SampleManyPackages.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/TextFiles.h"

namespace sandbox {

namespace sample_many_packages {

const int kCount = 96;
const char kFolder[] = "vexon/18.0/debian-12";
const char kBuildFile[] = "/vexon/18.0/debian-12-x86_64.build.inf3";

/// The component that lists the packages, in the build file's form.
std::string component(const std::vector<std::string>& names) {
    // Needs at least one name, as the first becomes the key package.
    std::string text =
        "  <component name=\"extras\" description=\"Extra tools\">\n"
        "    <keypackages>\n"
        "      <keypackage name=\"" +
        names.front() +
        "\"/>\n"
        "    </keypackages>\n"
        "    <requires>base</requires>\n";
    for (const std::string& name : names)
        text += "    <package name=\"" + name +
                "\" version=\"18.0.1\" release=\"1\" arch=\"all\" file=\"" + name +
                "_18.0.1-1_all.deb\"\n             md5=\"\" buildtime=\"0\" size=\"0\"/>\n";
    return text + "  </component>\n\n";
}

/// Inserts text before the first `anchor` at or after `from`.
void insertBefore(std::string& text, const std::string& anchor, std::size_t from,
                  const std::string& insert, const std::string& path) {
    const std::size_t at = text.find(anchor, from);
    if (at == std::string::npos) throw std::runtime_error("no " + anchor + " in " + path);
    text.insert(at, insert);
}

}  // namespace sample_many_packages

std::vector<std::string> manyPackageNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= sample_many_packages::kCount; ++i) {
        // The number is padded to three digits, so 7 gives "vx-extra-007", 12 characters that fit
        // the buffer easily.
        char name[32];
        std::snprintf(name, sizeof name, "vx-extra-%03d", i);
        names.push_back(name);
    }
    return names;
}

void addManyPackages(const std::string& site) {
    namespace here = sample_many_packages;
    const std::vector<std::string> names = manyPackageNames();
    const std::string path = site + here::kBuildFile;
    std::string build = readExistingFile(path);
    here::insertBefore(build, "  <component_groups>", 0, here::component(names), path);
    // Searched only after the component is in, because that insertion shifts the offsets behind
    // it. Starting from this offset, the next "</type>" closes the recommended preset and not an
    // earlier one.
    const std::size_t preset = build.find("<type name=\"recommended\"");
    if (preset == std::string::npos) throw std::runtime_error("no recommended preset in " + path);
    here::insertBefore(build, "    </type>", preset, "      <component>extras</component>\n", path);
    // Written once both insertions have succeeded, so a missing anchor leaves the file untouched.
    rewriteFile(path, build);
    std::ofstream packages(site + "/packages.txt", std::ios::app);
    for (const std::string& name : names)
        packages << here::kFolder << "     " << name << "     18.0.1-1  vx-base\n";
    if (!packages) throw std::runtime_error("cannot write " + site + "/packages.txt");
}

}  // namespace sandbox
