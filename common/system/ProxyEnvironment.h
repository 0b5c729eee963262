#pragma once

#include "common/system/ShellExec.h"

/// The proxy variables of the process's environment (http_proxy,
/// https_proxy, ftp_proxy, all_proxy, in either case) that carry
/// credentials, each with the "user:password@" part taken out of its URL.
/// Commands that come from the mirror (bootstrapper and package actions,
/// detection rules) get these in place of the originals: the proxy password
/// is for the package managers alone. Variables without credentials are not
/// listed; they pass unchanged.
ShellExec::Variables proxy_variables_without_credentials();

/// url without the "user:password@" part of its authority; unchanged when
/// it has none.
std::string strip_url_credentials(const std::string& url);
