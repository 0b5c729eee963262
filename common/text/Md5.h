#pragma once

#include <string>

/// Length of an MD5 digest text: 32 lower-case hexadecimal digits and a NUL.
constexpr int kMd5TextSize = 33;

/// The MD5 digest of the file at path as 32 lower-case hexadecimal digits
/// and a NUL, written into buffer (at least kMd5TextSize bytes). With a null
/// buffer a new one is allocated with new[]; the caller owns it and frees it
/// with delete[]. Returns null, and no digest, when the path is null, the
/// file cannot be opened, a read fails part way (the digest of part of a file
/// would pass for the whole) or no buffer can be allocated; errno then tells
/// why.
char* md5_file(const char* path, char* buffer);

/// md5_file as a text; the empty text when there is no digest.
std::string get_file_md5(const std::string& path);
