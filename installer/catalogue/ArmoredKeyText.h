#pragma once

#include <string>

/// The OpenPGP key of a build file ("gpg_public_key") as gpg reads it.
///
/// The XML reader condenses white space, so an ASCII-armored key written
/// over several lines, as every key is, reaches the program as one line,
/// which gpg refuses ("no valid OpenPGP data found"). This puts the armor's
/// lines back: the begin line, an empty line, the base64 lines, the checksum
/// line and the end line. Armor headers ("Version: ...", "Comment: ...")
/// only inform, and their line ends are lost with the rest: they are left
/// out. A text that still has its line ends, or that is no armored key, is
/// returned unchanged.
std::string restore_armored_key_lines(const std::string& text);
