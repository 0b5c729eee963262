#pragma once

#include <set>
#include <string>

/// Reads the primary-key fingerprints of a binary OpenPGP keyring (a
/// sequence of packets, as "gpg --export" writes it and as APT's older
/// keyrings hold it) without starting GnuPG.
///
/// Only version 4 keys are read: the fingerprint is the SHA-1 sum of 0x99,
/// the two-byte length and the body of the public-key packet, in upper-case
/// hexadecimal as GnuPG prints it. Returns false for anything else (a
/// keybox, an armored text, another key version, a packet that runs past the
/// end, a partial length): the caller then asks GnuPG.
bool readPrimaryFingerprints(const std::string& bytes, std::set<std::string>& fingerprints);
