#pragma once

#include <cstddef>
#include <string>

/// Secrets drawn from the kernel's random source through OpenSSL (RAND_bytes);
/// never from rand() or the time. Throw error::system when the source fails.

/// count letters "a" to "z", each equally likely (log2(26) = 4.7 bits each).
std::string random_letters(std::size_t count);
/// count random bytes as 2 * count lower-case hexadecimal digits.
std::string random_hex(std::size_t count);
