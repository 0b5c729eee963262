#pragma once

#include <string>

struct dwhttpd_ctx;

/// Start-up: calls the setter of every option that has one and a value, in
/// table order (ports, cfg_uri, inetd, uid, access_log, error_log, acl,
/// threads). A setter that fails ends the process through the fatal report.
/// In inetd mode no port is opened: the client is the socket on standard
/// input, handed to the first worker.
void applyStartupSetters(dwhttpd_ctx* ctx);

/// Reads the limits against slow and hostile clients from the options.
void readLimits(dwhttpd_ctx* ctx);

/// Changes an option of the running server, as the configuration page
/// does: the value (null for none) is stored and the option's setter runs.
/// False with *problem when the name is unknown, the option can only be set
/// at start-up (mode, user, workers, TLS, the page itself), or the setter
/// fails; the server goes on as it was then. Call from the thread that
/// serves the connections (the configuration page needs a single worker).
bool changeOption(dwhttpd_ctx* ctx, const std::string& name, const std::string* value,
                  std::string* problem);

/// Ends the process of an inetd-mode server once its one connection has
/// ended: logs flushed, status 0.
[[noreturn]] void endInetdProcess(dwhttpd_ctx* ctx);
