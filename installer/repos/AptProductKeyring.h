#pragma once

/// The keyring that holds the product's own signing keys. Every apt line of
/// a product source names it with "signed-by", so those keys are trusted for
/// the product's repositories alone, never for the whole system. The APT key
/// manager writes it; the product sources only name it.
inline constexpr const char kAptProductKeyring[] = "/etc/apt/keyrings/vexon.gpg";
