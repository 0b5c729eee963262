/*
 * Compares the two transaction scripts built into the program with their files in the resources
 * folder, byte for byte, and checks the interpreter line that each begins with.
 */
#include "installer/install/TransactionScripts.h"

#include <gtest/gtest.h>

#include <string>

#include "installer/configurators/YumConfigurator.h"
#include "tests/support/TextFiles.h"

namespace {

TEST(TransactionScriptsTest, TheProgramCarriesTheScriptsByteForByte) {
    const struct {
        const std::string& text;
        const char* file;
        const char* firstLine;
    } cases[] = {
        {dnfTransactionScript(), "dnf_install", "#!/usr/libexec/platform-python -Estt\n"},
        {yumTransactionScript(), "yum_install", "#!/usr/bin/python -Estt\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readFile(std::string(RESOURCES_DIR) + "/" + c.file), c.text) << c.file;
        // The interpreter line works just at the very start of a script.
        EXPECT_EQ(0u, c.text.find(c.firstLine)) << c.file;
    }
}

}  // namespace
