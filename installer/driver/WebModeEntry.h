#pragma once

#include <string>

#include "installer/web/WebBackend.h"
#include "web_ui/PageServer.h"

class CommandRunner;
struct DownloadSettings;
class Options;

namespace driver {

/// The entry points of the web wizard's modes, which the run function
/// dispatches to.

/// The web mode: starts the installer's web backend (the loop that answers
/// the page server) with the page server beside it, and runs the loop on the
/// main thread while the instance lock is held, with the run's options and
/// its commands (the installation's and the browser's) started by runner.
/// The wizard downloads with downloads, whose proxy its preferences page
/// changes. Leaves through the exit functions or an exception, as every
/// driver does.
void web_ui(const Options& options, DownloadSettings& downloads, CommandRunner& runner);

/// The page server's settings from the options: the web port, the TLS
/// settings (the certificate is the administrator's or the program's own
/// self-signed one; none with "--without-ssl") and the reverse proxy whose
/// forwarded scheme the server believes (none unless WEB_TRUSTED_PROXY names
/// one).
PageServerSettings page_server_settings(const Options& options);

/// The web backend's settings from the options: the source, target and
/// default mirror, the start page, the progress timeout, the releases and
/// "all versions" given on the command line, and the certificate, port and
/// browser start of its server.
WebBackend::Settings backend_settings(const Options& options);

/// The service mode's start of the web wizard: makes the access secret,
/// exports it as WEB_SECRET, starts the command `command` (the program
/// again in web mode) detached and returns the secret.
std::string start_web_service(const std::string& command);

}  // namespace driver
