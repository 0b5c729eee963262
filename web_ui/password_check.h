#pragma once

#include <security/pam_appl.h>

#include <string>

// The web wizard's login check: only the account that runs the page server
// may log in, with that account's password, checked through PAM.

/// The login name of the process's real user. Throws error (system) when the
/// password database has no entry for it.
std::string current_user_name();

/// Whether name is exactly the login name of the process's real user.
bool is_current_user(const char* name);

/// The PAM service that the check runs under: "system-auth" or "common-auth"
/// when pam_dir holds a file of that name (in this order), else "other".
std::string pam_service(const std::string& pam_dir = "/etc/pam.d");

/// Whether PAM authenticates user with password and then admits the account
/// (an expired or locked account is refused although its password is
/// right). Throws error (system) when no PAM transaction can be started, and
/// when PAM answers neither a verdict nor a refusal of the user (a system,
/// resource, service or module error): the check could not be done, which
/// says nothing about the password. The password never reaches the log.
bool checkPassword(const char* user, const char* password);

/// The PAM conversation: answers password prompts with the password in
/// appdata_ptr, logs error and information messages, and fails on any other
/// kind of question.
int pamConversation(int num_msg, const struct pam_message** msg, struct pam_response** resp,
                    void* appdata_ptr);
