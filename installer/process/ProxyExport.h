#pragma once

#include "installer/downloads/DownloadSettings.h"

class Options;

namespace driver {

/// Makes the options' proxy effective for the run: answers the settings of
/// the program's own downloads, with the proxy and its credentials (a
/// password without a user is dropped; the other settings are the
/// downloader's defaults), and the proxy's
/// address (host:port, without credentials) is exported as FTP_PROXY and
/// HTTP_PROXY unless the caller of the program set either of them. The
/// credentials reach only the package-manager commands, through the
/// configurators' environment of those commands: never the environment that
/// every child inherits. An empty host after a proxy takes back exactly the
/// variables this program set.
DownloadSettings apply_proxy(const ProxySettings& proxy);

/// The run's downloads, made once from the options: apply_proxy() of their
/// proxy (exported to the package manager too), with the retries allowed.
DownloadSettings run_downloads(const Options& options);

}  // namespace driver
