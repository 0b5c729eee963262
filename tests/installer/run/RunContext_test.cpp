// The run context's free parts: the refusal of a command that needs its
// product installed, and what the options ask of the product sources.
#include "installer/run/RunContext.h"

#include <gtest/gtest.h>

#include <string>

#include "common/base/FormatMessage.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/options/Options.h"

namespace {

// A product of which no release is installed is "not installed yet", not
// installed in a release that the source lacks (an empty one).
TEST(NotInstalledRefusal, AProductWithoutAnInstalledReleaseIsNotInstalledYet) {
    const BuildManager catalogue;
    const error refusal = driver::not_installed_error(catalogue, "vexon", error::SUPPORT_MAYBE);
    EXPECT_EQ(error::USER, refusal.e_class);
    EXPECT_EQ(format_message("err_prod_nocurrent", "vexon") + "\n", refusal.message());
}

// The catalogue's location stands in for a build whose sources name no
// mirror of their own; the signature check follows the options.
TEST(ProductSourceSettings, TheSourceAndTheSignatureCheckComeFromTheOptions) {
    Options options;
    options.source = SourceUrl("http://mirror.example/vexon/products.inf3");
    for (const bool skip : {false, true}) {
        options.skipGpgCheck = skip;
        const ProductSourceSettings settings = driver::product_source_settings(options);
        EXPECT_EQ("http://mirror.example/vexon/products.inf3", settings.catalogue_location);
        EXPECT_EQ(skip, settings.skip_gpg_check);
    }
}

}  // namespace
