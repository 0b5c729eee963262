// Copies of a repository share their packages and dependencies and may live
// on different threads, one thread each: what one copy's resolution writes
// into the shared dependencies must not disturb another copy reading its own
// resolved requires at the same time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/base/Log.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"

namespace {

const int kChain = 300;

/// How many requires of the chain resolve to the next package, as the last
/// resolution of repository recorded them.
int rightlyResolved(const Repository& repository, const std::vector<Package*>& chain) {
    int right = 0;
    for (int i = 0; i + 1 < kChain; ++i) {
        const Repository::provides_range_t found = repository.getResolved(*chain[i]->getRequire(0));
        if (found.size() == 1 && found[0]->owner == chain[i + 1]) ++right;
    }
    return right;
}

TEST(SharedCopiesTest, CopiesResolveAndReadOnTheirOwnThreads) {
    Log::console_level = -1;
    std::vector<std::unique_ptr<Package>> owned;
    std::vector<Package*> chain;
    Repository repository;
    for (int i = 0; i < kChain; ++i) {
        owned.push_back(Package::create("p" + std::to_string(i), "1", "p.rpm"));
        chain.push_back(owned.back().get());
        chain.back()->addProvide(("p" + std::to_string(i)).c_str());
    }
    for (int i = 0; i < kChain; ++i) {
        if (i + 1 < kChain) chain[i]->addRequire("p" + std::to_string(i + 1));
        repository.addPackage(chain[i], nullptr);
    }
    repository.resolveRequires();
    ASSERT_EQ(kChain - 1, rightlyResolved(repository, chain));

    // A copy reads the same resolution as the original; two repositories of
    // the same packages, each listing them in its own order, resolve them
    // again and again, numbering the shared requires each its own way.
    Repository copy(repository);
    std::vector<Repository> others(2);
    for (std::size_t o = 0; o < others.size(); ++o) {
        std::vector<Package*> order(chain);
        std::rotate(order.begin(), order.begin() + 100 * (o + 1), order.end());
        for (Package* package : order) others[o].addPackage(package, nullptr);
    }
    std::vector<Repository*> all = {&repository, &copy, &others[0], &others[1]};
    std::vector<int> right(all.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t r = 0; r < all.size(); ++r) {
        threads.emplace_back([&, r] {
            for (int round = 0; round < 20; ++round) {
                if (r >= 2) all[r]->resolveRequires();
                right[r] += rightlyResolved(*all[r], chain);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t r = 0; r < all.size(); ++r) EXPECT_EQ(20 * (kChain - 1), right[r]) << r;
}

}  // namespace
