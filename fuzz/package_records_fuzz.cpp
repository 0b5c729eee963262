// The reader of package description records, over a whole stream of
// records as the package-manager queries and the mirror give them.
#include <cstdio>
#include <memory>
#include <sstream>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;  // fmemopen refuses an empty buffer
    std::string text = fuzzText(data, size);
    std::FILE* file = ::fmemopen(&text[0], text.size(), "r");
    if (!file) return 0;
    int lines = 0;
    try {
        while (std::ungetc(std::fgetc(file), file) != EOF) {
            std::unique_ptr<Package> package = Package::createFromCache(file, &lines);
            std::ostringstream out;
            out << *package << package->getFileName();
            for (const auto* list : {&package->getRequires(), &package->getProvides(),
                                     &package->getConflicts(), &package->getObsoletes()})
                for (const Dependency::ptr& dependency : *list) out << dependency->toString();
        }
    } catch (const error&) {
    }
    std::fclose(file);
    return 0;
}
