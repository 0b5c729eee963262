#pragma once

#include <cstddef>
#include <string>

/// Appends the Base64 form of the bytes to out (standard alphabet, "="
/// padding), laid out as MIME mail does: a carriage return and line feed
/// after every 76 characters, so an input whose length is a multiple of 57
/// bytes ends with one.
void base64Encode(const unsigned char* data, std::size_t size, std::string& out);

/// The bytes of a Base64 text (standard alphabet). Characters outside the
/// alphabet (the line breaks of the encoder) are skipped; decoding stops at
/// the first "="; a final group of three characters gives two bytes, of two
/// characters one byte, of one character nothing.
std::string base64Decode(const std::string& text);
