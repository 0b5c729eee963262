#pragma once

#include <string>

class TiXmlElement;
struct dwhttpd_arg;

/// What the preferences page shows and posts.
struct PreferencesForm {
    bool valid = true;    ///< false once any element of the answer carries an error
    int source_type = 0;  ///< 0 the official mirror, 1 another mirror, 2 a local copy
    bool locked = false;  ///< the source is fixed by the configuration
    std::string mirror_url;
    bool mirror_url_valid = true;
    std::string mirror_url_error;
    std::string source_path;
    bool source_path_valid = true;
    std::string source_path_error;
    std::string target_path;
    bool target_path_valid = true;
    std::string target_path_error;
    bool use_proxy = false;
    std::string proxy_host;
    std::string proxy_port;
    bool proxy_valid = true;
    std::string proxy_error;
    bool use_proxy_login = false;
    std::string proxy_user;
    /// Only ever the installer's placeholder of a stored password, or what
    /// the operator typed: the stored password never reaches the page.
    std::string proxy_password;
    bool proxy_login_valid = true;
    std::string proxy_login_error;
};

/// "/installer/preferences.html": the source of the product packages (the
/// official mirror, another mirror, a local copy), the folder for
/// downloads, the proxy and its login, and the language. A GET shows what
/// the installer holds; a post sends the form ("set_preferences") and, when
/// the installer accepts it, goes on to the installer's current page, else
/// shows the fields it refused with their errors. A field longer than the
/// page accepts is refused by the page itself, with the same marks, and
/// nothing is sent.
void page_preferences(dwhttpd_arg* arg);

/// Reads the installer's "preferences" element into the form; the installer's
/// error texts are escaped for the page.
void read_preferences(const TiXmlElement* preferences, PreferencesForm& form);

/// 1 for "mirror", 2 for "local", 0 for anything else.
int source_type_code(const std::string& text);

/// The request that sets the form's preferences.
std::string preferences_request(const PreferencesForm& form);
