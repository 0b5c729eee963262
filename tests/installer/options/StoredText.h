#pragma once

// Comparison of a produced text with a stored expected text under
// installer/options/expected. With DECKWRIGHT_UPDATE_EXPECTED=1 in the
// environment the stored text is written instead (review the diff before
// committing it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/TextFiles.h"

inline void expectStoredText(const std::string& name, const std::string& actual) {
    const std::string path = std::string(DECKWRIGHT_EXPECTED_DIR) + "/" + name;
    const char* update = std::getenv("DECKWRIGHT_UPDATE_EXPECTED");
    if (update && std::string(update) == "1") {
        writeFile(path, actual);
        return;
    }
    EXPECT_EQ(readFile(path), actual) << "stored text " << path;
}
