// Setting declarations with their defaults: a "settings" element as a build
// file holds it, built as the loader builds it, then the default of every
// setting resolved, placeholders of other settings included.
#include <algorithm>
#include <memory>
#include <string>

#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "fuzz/FuzzInput.h"
#include "installer/settings/ParamManager.h"
#include "installer/settings/ParamOwner.h"

namespace {

/// A component to be installed, of one product, without a parameters file.
class FuzzComponent : public ParamOwner {
  public:
    std::string getProductId() const override { return "fuzz"; }
    int getInstallMode() const override { return INSTALL; }
    bool willBeInstalledOrUpgraded() const override { return true; }
    std::string getParametersFilePath() const override { return std::string(); }
};

// Under a file, no folder can be made: the manager's save at its end is
// refused and nothing is written.
const char kNoSavedSettings[] = "/dev/null/options.ini";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzText(data, size);
    const ParamManager::values_t values;
    ParamManager manager(values, kNoSavedSettings);
    const auto component = std::make_shared<FuzzComponent>();
    try {
        tinybind::Document document(tinybind::from_text, text);
        manager.createAll(component, document.root("settings"));
    } catch (const error&) {
    } catch (const tinybind::err&) {
    }
    // One pass over all settings, as a walk of the program's makes it.
    ParamManager::ResolutionPass pass;
    for (const ParamPtr& param : manager.getSettings()) {
        try {
            // A default comes from the input; what placeholders add to it is
            // held to the manager's limit.
            const std::string resolved = param->getValueOrDefault();
            FUZZ_CHECK(resolved.size() <= std::max(text.size(), ParamManager::kMaxResolvedLength));
        } catch (const error&) {
        }
    }
    return 0;
}
