// Secrets and tokens drawn from the kernel's random source through OpenSSL.
#include "common/text/RandomToken.h"

#include <openssl/rand.h>

#include <vector>

#include "common/base/error.h"

namespace {

std::vector<unsigned char> random_bytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    // RAND_bytes() reports success with 1 only. A failure throws, so callers never go on with the
    // zeros the vector was filled with.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        error e = error::system(error::REPEAT_MAY_HELP);
        e << "No random bytes for a secret: the system's random source failed";
        throw e;
    }
    return bytes;
}

}  // namespace

std::string random_letters(std::size_t count) {
    std::string letters;
    // Rejected bytes leave a gap, so each round asks for just the number still missing. A byte
    // adds at most one letter, so the result cannot exceed count. Byte 233 gives 'z' (233 % 26 =
    // 25); 234 to 255 are drawn again.
    while (letters.size() < count) {
        for (unsigned char byte : random_bytes(count - letters.size())) {
            // 234 = 9 * 26: bytes above it would favour the first letters.
            if (byte < 234) letters += static_cast<char>('a' + byte % 26);
        }
    }
    return letters;
}

std::string random_hex(std::size_t count) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : random_bytes(count)) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}
