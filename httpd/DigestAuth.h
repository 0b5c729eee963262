#pragma once

#include <ctime>
#include <string>

class Connection;

/// Checks the request's Digest "Authorization" against the password file
/// that guards the file path: the first `protect` item whose URI prefix
/// begins the URI, else `auth_gpass`, else a ".htpasswd" in the path's
/// folder. No such file: allowed. On refusal the 401 challenge has been sent
/// and false is returned. The user name of an accepted request is kept on
/// the connection.
bool checkAuthorization(Connection& connection, const std::string& path);

/// The same for PUT and DELETE against the `auth_PUT` file, which must
/// exist: without it they are always refused (challenge sent, false).
bool checkPutAuthorization(Connection& connection);

/// Whether the request's Digest answer is right for the password file at
/// path (lines "user:realm:ha1"). nonceIsStale is set when the answer was
/// right but made for a nonce that has expired.
bool authorizedByFile(Connection& connection, const std::string& path, bool* nonceIsStale);

/// A nonce of the server for the time now: the time and a keyed digest of it.
std::string makeNonce(const unsigned char* key, std::time_t now, unsigned long serial = 0);
/// Whether nonce was made by makeNonce with key no longer than maxAge ago;
/// *wellFormed tells whether it was ours at all.
bool nonceIsFresh(const unsigned char* key, const std::string& nonce, std::time_t now, long maxAge,
                  bool* ours);
