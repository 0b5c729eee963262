/*
 * Adds a second product to a copy of the sample mirror by writing its own files and entering it in
 * two lists of the site. The product file, the build file and the package lines are constants that
 * refer to one another by path, name and version, so a change in one usually needs the same change
 * in the others. Nothing checks whether the product is there already: calling it again would
 * append the package lines a second time.
 */
#include "tests/support/sandbox/SampleSecondProduct.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/TextFiles.h"

namespace sandbox {

namespace sample_second_product {

// The text starts right after the opening parenthesis because an XML declaration must be the very
// first thing in a file. The config path is relative to the mailer folder, where addSecondProduct
// writes the build file.
const char kProduct[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<product id="mailer">
  <keypackages>
    <keypackage>ml-core</keypackage>
  </keypackages>
  <release id="mailer-2.1" name="Mailer 2.1" codename="Wren" version="2.1.0"
           upgrade_allowed_from="2.0" tags="release">
    <build os_name="Linux" os_vendor="Debian" os_version="12" os_arch="x86_64"
           config="2.1/debian-12-x86_64.build.inf3"/>
  </release>
</product>
)";

// Each file name joins name, version and release: ml-core, 2.1.0 and 1 give
// ml-core_2.1.0-1_all.deb, matching 2.1.0-1 in kPackages. The "./" in apt_source is APT's form for
// a flat repository, the layout buildSampleRepositories uses.
const char kBuild[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<build os_name="Linux" os_vendor="Debian" os_version="12" os_arch="x86_64" environment=""
       build_dir="debian-12" apt_source="2.1/debian-12 ./"
       gpgcheck="deb" send_feedback="yes" uninstall_support="yes">
  <product id="mailer">
    <keypackages>
      <keypackage>ml-core</keypackage>
    </keypackages>
    <release id="mailer-2.1" name="Mailer 2.1" codename="Wren" version="2.1.0"/>
  </product>
  <component name="core" description="Mailer core" uninstall_support="false">
    <keypackages>
      <keypackage name="ml-core"/>
    </keypackages>
    <package name="ml-core" version="2.1.0" release="1" arch="all" file="ml-core_2.1.0-1_all.deb"
             md5="" buildtime="0" size="0"/>
  </component>
  <component name="spam" description="Spam filter">
    <keypackages>
      <keypackage name="ml-spam"/>
    </keypackages>
    <requires>core</requires>
    <package name="ml-spam" version="2.1.0" release="1" arch="all" file="ml-spam_2.1.0-1_all.deb"
             md5="" buildtime="0" size="0"/>
  </component>
  <installation_types>
    <type name="Full" description="All components">
      <component>core</component>
      <component>spam</component>
    </type>
    <type name="Basic" description="The core alone">
      <component>core</component>
    </type>
  </installation_types>
</build>
)";

// Columns as samplePackagesByFolder reads them: folder, name, version, relations. The last line
// makes ml-spam depend on ml-core.
const char kPackages[] =
    "mailer/2.1/debian-12     ml-core          2.1.0-1\n"
    "mailer/2.1/debian-12     ml-spam          2.1.0-1   ml-core\n";

}  // namespace sample_second_product

void addSecondProduct(const std::string& site) {
    namespace here = sample_second_product;
    std::filesystem::create_directories(site + "/mailer/2.1");
    rewriteFile(site + "/mailer/product.inf3", here::kProduct);
    rewriteFile(site + "/mailer/2.1/debian-12-x86_64.build.inf3", here::kBuild);
    // The list must already end with a newline, or the first line added would join its last one.
    // The temporary stream closes at the end of this statement.
    std::ofstream(site + "/packages.txt", std::ios::app) << here::kPackages;
    const std::string catalogue = site + "/products.inf3";
    std::string text = readExistingFile(catalogue);
    const std::string anchor = "      <addon ";
    const std::size_t at = text.find(anchor);
    if (at == std::string::npos) throw std::runtime_error("no add-on line in " + catalogue);
    // The anchor includes the indentation, so the new line goes in whole before the first add-on.
    text.insert(at, "      <product id=\"mailer\" name=\"Mailer\" reference=\"mailer/product.inf3\"/>\n");
    rewriteFile(catalogue, text);
}

}  // namespace sandbox
