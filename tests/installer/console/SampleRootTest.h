#pragma once

#include <gtest/gtest.h>
#include <sched.h>

#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

/// The wizard's tests in a throwaway root: the sample mirror site, built
/// once for the suite and served on 127.0.0.1, and a fresh root of the
/// machine's Debian system for each test, prepared for the sample product.
/// The suite has System V IPC of its own, for the wizard's status block.
class SampleRootTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static const bool ipc = ::unshare(CLONE_NEWIPC) == 0;
        ASSERT_TRUE(ipc);
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR);
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }

    void SetUp() override { site->prepareDebianRoot(root); }

    static inline sandbox::SampleMirrorSite* site = nullptr;
    sandbox::ThrowawayRoot root;
};
