#pragma once

#include <string>

/// A source location split into the location without its user information
/// and the user and password that were in it ("scheme://user:password@host/"
/// gives "scheme://host/", "user" and "password"; both are percent-decoded).
/// A location without "://" or without user information has none: present()
/// is false and location is the text unchanged.
///
/// Package-manager configuration that others can read is written from
/// `location` alone; the credentials go to files only root can read.
struct LocationCredentials {
    std::string location;
    std::string user;
    std::string password;
    bool present = false;

    /// Splits text. The user information is what lies before the last "@" of
    /// the part between "://" and the next "/", "?" or "#".
    static LocationCredentials split(const std::string& text);
};
