#pragma once

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <memory>
#include <string>

#include "common/repository/Repository.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildReadContext.h"
#include "tests/support/TempDir.h"

/// Builds of the product whose build files are written by the test: the
/// root element's attributes and the sections inside it vary, the rest is
/// one component of one package.
namespace product_builds {

inline Opsys debian() { return Opsys("Linux", "Debian", "12", "x86_64", ""); }
inline Opsys almalinux() { return Opsys("Linux", "AlmaLinux", "9", "x86_64", ""); }

/// A build file text: root attributes beside the system's and build_dir,
/// and the sections after the product and the component.
inline std::string buildFileText(const std::string& root_attributes, const std::string& sections) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" os_arch=\"x86_64\" "
           "environment=\"\" " +
           root_attributes +
           ">\n"
           "  <product id=\"vexon\"><release id=\"vexon-18.0\" version=\"18.0.1\"/></product>\n"
           "  <component name=\"base\" description=\"Base\">\n"
           "    <package name=\"vx-base\" version=\"1.0\" release=\"1\" arch=\"all\" "
           "file=\"vx-base_1.0-1_all.deb\" md5=\"\" buildtime=\"0\" size=\"0\"/>\n"
           "  </component>\n" +
           sections + "</build>\n";
}

/// A build whose file (written into dir under a name of its own) is read as
/// on system; config is its path in the mirror as the catalogue gives it.
inline boost::shared_ptr<Build> makeBuild(const TempDir& dir, const std::string& root_attributes,
                                          const std::string& sections,
                                          const std::string& config = "vexon/os/vexon.build.inf3",
                                          const Opsys& system = debian()) {
    static int counter = 0;
    const std::string path = dir.write("build-" + std::to_string(++counter) + ".build.inf3",
                                       buildFileText(root_attributes, sections));
    BuildReadContext context;
    context.system = system;
    auto build = boost::make_shared<Build>(boost::shared_ptr<Release>(), "Linux", "Debian", "12",
                                           "x86_64", "", "", config, "");
    build->build_file = boost::make_shared<BuildInfFile>(path, config, context);
    return build;
}

}  // namespace product_builds
