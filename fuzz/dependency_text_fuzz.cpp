// Dependency texts of requires, provides, conflicts and obsoletes: logical
// ones in the RPM and Debian forms, and file paths.
#include <memory>

#include "common/base/error.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Package.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzText(data, size);
    try {
        Package owner("fuzz-owner", "1.0");
        const Dependency::ptr dependency = owner.createDependency(text);
        const Dependency::ptr copy = dependency->clone();
        FUZZ_CHECK(dependency->isEqual(copy) && copy->isEqual(dependency));
        FUZZ_CHECK(dependency->hasSameName(copy) && dependency->hash() == copy->hash());
        dependency->matches(copy);
        copy->matches(dependency);
        dependency->isSatisfiedBy(owner);
        dependency->toString();
    } catch (const error&) {
    }
    return 0;
}
