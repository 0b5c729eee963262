#pragma once

struct UriRegistration;
class Connection;

/// Makes the registered page's handler the producer of the connection's
/// response (see dwhttpd_callback_t for how it is called).
void startPageHandler(Connection& connection, const UriRegistration& page);
