#pragma once

class Connection;

/// Decides what answers a parsed request: splits off the query, decodes and
/// cleans the path, applies the aliases, checks authorisation, then picks a
/// registered page handler, refuses password files, and serves everything
/// else from the file system. Leaves a producer or a status response on the
/// connection.
void dispatchRequest(Connection& connection);
