#pragma once

#include <string>

// The page templates of the web wizard (resources/web), compiled in.

/// The login page; the section "login_failed" shows the failed-login note.
const std::string& loginTemplate();
/// The summary page (home page of the wizard).
const std::string& summaryTemplate();
/// The preferences page.
const std::string& preferencesTemplate();
