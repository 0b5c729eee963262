#pragma once

#include <string>

/// Decodes "%XX" in a request path in place; "+" stays a plus sign (it means
/// a blank only in form data). False, and the path unusable, when a decoded
/// byte is a control byte (NUL included): no file name needs one.
bool decodeUriPath(std::string* path);

/// Cleans a decoded path: after every "/" or "\" the run of ".", "/" and "\"
/// that follows is dropped, so no segment of the result begins with a dot and
/// "/a/../b" becomes "/a/b". The result never names anything above the
/// folder it is appended to.
void cleanUriPath(std::string* path);

/// Form decoding ("%XX" to its byte, "+" to a blank, a "%" without two
/// hexadecimal digits kept) of text into dst of dst_len bytes with a NUL.
/// Returns the decoded length, or -1 when it does not fit in dst_len - 1.
int decodeFormValue(const char* text, int length, char* dst, int dst_len);

/// Whether uri matches pattern, in which "*" matches any run of characters
/// (none included) and every other character itself.
bool matchUriPattern(const char* pattern, const char* uri);
