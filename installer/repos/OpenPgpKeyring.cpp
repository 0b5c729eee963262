// Reads the primary-key fingerprints of a binary OpenPGP keyring, packet by packet, without
// running GnuPG.
#include "installer/repos/OpenPgpKeyring.h"

#include <openssl/evp.h>

#include <cstddef>
#include <cstdint>

#include <boost/algorithm/string/case_conv.hpp>

#include "common/packages/FileDigest.h"

namespace {

const int kPublicKeyTag = 6;

/// One packet's tag and body, read at `at`, which moves past it.
struct Packet {
    int tag = 0;
    std::size_t start = 0;
    std::size_t size = 0;
};

bool readPacket(const std::string& bytes, std::size_t& at, Packet& packet) {
    const auto byte = [&](std::size_t i) { return std::uint8_t(bytes[i]); };
    if (at >= bytes.size() || !(byte(at) & 0x80)) return false;
    const std::uint8_t header = byte(at++);
    std::size_t length = 0;
    if (header & 0x40) {  // new format
        packet.tag = header & 0x3f;
        if (at >= bytes.size()) return false;
        const std::uint8_t first = byte(at++);
        if (first < 192) {
            length = first;
        } else if (first < 224) {
            if (at >= bytes.size()) return false;
            length = ((first - 192) << 8) + byte(at++) + 192;
        } else if (first == 255) {
            if (at + 4 > bytes.size()) return false;
            for (int i = 0; i < 4; ++i) length = (length << 8) | byte(at++);
        } else {
            return false;  // partial lengths do not occur in keyrings
        }
    } else {  // old format
        packet.tag = (header >> 2) & 0x0f;
        const int kind = header & 3;
        if (kind == 3) return false;  // indeterminate length
        const int size = 1 << kind;
        if (at + std::size_t(size) > bytes.size()) return false;
        for (int i = 0; i < size; ++i) length = (length << 8) | byte(at++);
    }
    if (length > bytes.size() - at) return false;
    packet.start = at;
    packet.size = length;
    at += length;
    return true;
}

std::string fingerprintOf(const std::string& bytes, const Packet& packet) {
    std::string framed;
    framed += char(0x99);
    framed += char((packet.size >> 8) & 0xff);
    framed += char(packet.size & 0xff);
    framed.append(bytes, packet.start, packet.size);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(framed.data(), framed.size(), digest, &size, EVP_sha1(), nullptr)) return "";
    return boost::algorithm::to_upper_copy(FileDigest::hex(digest, size));
}

}  // namespace

bool readPrimaryFingerprints(const std::string& bytes, std::set<std::string>& fingerprints) {
    std::set<std::string> found;
    std::size_t at = 0;
    while (at < bytes.size()) {
        Packet packet;
        if (!readPacket(bytes, at, packet)) return false;
        if (packet.tag != kPublicKeyTag) continue;
        if (packet.size < 1 || bytes[packet.start] != 4 || packet.size > 0xffff) return false;
        const std::string fingerprint = fingerprintOf(bytes, packet);
        if (fingerprint.empty()) return false;
        found.insert(fingerprint);
    }
    fingerprints = found;
    return true;
}
