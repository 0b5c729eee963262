#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The input of one run as a text (any bytes, NUL bytes included).
inline std::string fuzzText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Stops the run as a finding: a promise of the code under test was broken.
/// The fuzzer keeps the input that did it.
#define FUZZ_CHECK(condition)               \
    do {                                    \
        if (!(condition)) __builtin_trap(); \
    } while (0)
