#pragma once

class Connection;

/// Stores the request body as the file at the connection's file path,
/// making missing folders on the way; a path that ends in "/" makes the
/// folders alone. The body goes to a temporary file beside the target,
/// which replaces the target (keeping its permission bits) only once the
/// whole body has arrived and is on disk: a broken upload leaves the old
/// file as it was. The path stays beneath the folder it was built from,
/// as for GET. The caller has checked the uploader's login.
void servePut(Connection& connection);

/// Removes the file (or symbolic link) at the connection's file path;
/// folders are never removed. The same confinement as servePut.
void serveDelete(Connection& connection);
