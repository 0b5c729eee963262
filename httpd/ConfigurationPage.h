#pragma once

#include <string>

struct dwhttpd_ctx;

/// Registers the configuration page under uri, in place of every page
/// registered so far. The page lists the options with their descriptions
/// and values, and a form post of "o" (an option's name) and "v" (its new
/// value; empty for none) changes one while the server runs.
///
/// It changes what the server serves and to whom, so it answers only a
/// request that a Digest login let through (a password file guards its URI:
/// `protect`, `auth_gpass` or a ".htpasswd" beside it); any other gets 403.
/// A change must come from a page of the server itself: a post whose
/// "Origin" names another site is refused, so that a page elsewhere cannot
/// use the browser's login.
void registerConfigurationPage(dwhttpd_ctx* ctx, const std::string& uri);
