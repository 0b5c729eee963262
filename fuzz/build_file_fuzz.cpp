// The build file reader: a whole .build.inf3 document, read as the build
// loader reads one (the extension feed is not asked).
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "fuzz/FuzzInput.h"
#include "installer/catalogue/BootstrapperExecCmd.h"
#include "installer/catalogue/BuildInfFile.h"

namespace {

/// The input as a file the reader can open by path.
class MemoryFile {
  public:
    explicit MemoryFile(const std::string& text) : fd_(::memfd_create("build", MFD_CLOEXEC)) {
        FUZZ_CHECK(fd_ >= 0);
        FUZZ_CHECK(::write(fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
    }
    ~MemoryFile() { ::close(fd_); }
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

  private:
    int fd_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFile file(fuzzText(data, size));
    BuildReadContext context;
    context.system = Opsys("Linux", "Debian", "12", "x86_64", "");
    try {
        BuildInfFile record(file.path(), "fuzz", context);
        // What the reader promises of a record it returns.
        FUZZ_CHECK(!record.components.empty());
        for (const auto& component : record.components) {
            FUZZ_CHECK(!component->description.empty());
            FUZZ_CHECK(component->isInclude() || !component->packages.empty() ||
                       !component->package_entries.empty() || !component->os_templates.empty());
        }
        for (const auto& type : record.installation_types) FUZZ_CHECK(!type.components.empty());
        // The build's actions, as the build loader reads them: any refusal
        // is the reader's own error.
        if (record.bootstrapper.element) {
            Bootstrapper::actions_t actions;
            try {
                Bootstrapper::loadActions(actions, record.bootstrapper.element.get(), "r", "fuzz");
            } catch (const error&) {
                FUZZ_CHECK(actions.empty());
            }
        }
    } catch (const error&) {
    } catch (const tinybind::err&) {
    }
    return 0;
}
