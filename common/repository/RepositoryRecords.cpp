// Filling the repository from a stream of package description records, as
// the system readers, the product mirror and a package cache file give them.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "common/packages/Package.h"
#include "common/progress/Progress.h"
#include "common/repository/Repository.h"
#include "common/system/HeapReserve.h"

namespace {

/// The packages of a stream of records take about this much heap for each
/// byte of it: a record of one package is about a hundred bytes, the
/// package and its dependencies one to two thousand.
const std::size_t kHeapPerRecordByte = 16;

/// The bytes left to read of a stream that is a regular file; 0 for a pipe
/// or anything else whose size is not known beforehand.
std::size_t bytesLeft(std::FILE* stream) {
    struct stat facts {};
    if (::fstat(::fileno(stream), &facts) != 0 || !S_ISREG(facts.st_mode)) return 0;
    const long at = std::ftell(stream);
    return at >= 0 && facts.st_size > at ? std::size_t(facts.st_size - at) : 0;
}

bool samePackage(const Package& a, const Package& b) {
    return a.getName() == b.getName() && a.getArch() == b.getArch() &&
           a.hasVersion() == b.hasVersion() &&
           (!a.hasVersion() || a.getVersion() == b.getVersion());
}

}  // namespace

void Repository::addFromCache(std::FILE* stream, Package::type_t type, dups_mode_t mode,
                              Source* source) {
    // A file is read in one go: its packages' heap is prepared at once.
    const HeapReserve reserve(bytesLeft(stream) * kHeapPerRecordByte);
    try {
        readRecords(stream, type, mode, source);
    } catch (...) {
        invalidateCaches();  // whatever was added before the failure is listed
        throw;
    }
    invalidateCaches();
}

void Repository::readRecords(std::FILE* stream, Package::type_t type, dups_mode_t mode,
                             Source* source) {
    // Where the packages of each name stand in the list, for the modes that
    // look for duplicates; kept up to date as records are added.
    std::unordered_map<const char*, std::vector<std::size_t>> positions;
    if (mode != DUPS_APPEND) {
        for (std::size_t i = 0; i < pkgList_.size(); ++i)
            positions[pkgList_[i]->getName()].push_back(i);
    }
    // The packages kept share one owner (see adoptPackages), owned from the
    // first one on: those read before a malformed record stay listed.
    const auto batch = std::make_shared<PackageBatch>();
    auto keep = [&](std::unique_ptr<Package> package) {
        if (batch->empty()) owned_.push_back(batch);
        batch->push_back(std::move(package));
        return batch->back().get();
    };
    int lines = 0;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        Progress::interruption_point();
        if (std::isspace(c)) continue;
        std::ungetc(c, stream);
        std::unique_ptr<Package> package(Package::createFromCache(stream, &lines));
        package->setType(type);
        if (mode == DUPS_APPEND) {
            append(keep(std::move(package)), source);
            continue;
        }
        std::vector<std::size_t>& places = positions[package->getName()];
        auto same = std::find_if(places.begin(), places.end(), [&](std::size_t place) {
            return samePackage(*pkgList_[place], *package);
        });
        if (same == places.end()) {
            places.push_back(pkgList_.size());
            append(keep(std::move(package)), source);
        } else if (mode == DUPS_REPLACE) {
            Package* listed = pkgList_[*same];
            listed->setType(Package::REMOVED);
            removedPackages_.push_back(listed);
            Package* kept = keep(std::move(package));
            pkgList_[*same] = kept;
            kept->setSource(source);
        }
        // DUPS_SKIP with a duplicate: the record's package is dropped here.
    }
}
