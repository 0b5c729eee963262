// The extension catalogue feed's JSON document.
#include "common/base/error.h"
#include "fuzz/FuzzInput.h"
#include "installer/catalogue/CatalogueValueChecks.h"
#include "installer/catalogue/ExtCatalogFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        for (const auto& item : ExtCatalog::Feed::parse(fuzzText(data, size))) {
            // Only items that passed the checks are kept.
            FUZZ_CHECK(isExtensionCode(item.first));
            FUZZ_CHECK(isDownloadAddress(item.second.download_url));
        }
    } catch (const error&) {
    }
    return 0;
}
