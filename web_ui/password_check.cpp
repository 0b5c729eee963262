// The password check of the page server's login through PAM (service chosen, password and
// then account checked), and the login name of the process's own user.
#include "web_ui/password_check.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/base/Log.h"
#include "common/base/error.h"

namespace {

/// Ends the PAM transaction when it goes out of scope, with the last result
/// as its status.
class PamHandleGuard {
  public:
    PamHandleGuard(pam_handle_t* handle) : handle_(handle) {}
    ~PamHandleGuard() {
        const int result = pam_end(handle_, status);
        if (result == PAM_SYSTEM_ERR)
            Log(Log::ERROR) << "ERROR: pam_end() return error";
        else if (result != PAM_SUCCESS)
            Log(Log::ERROR) << internal_error("web_ui/password_check", __LINE__).message();
    }
    PamHandleGuard(const PamHandleGuard&) = delete;
    PamHandleGuard& operator=(const PamHandleGuard&) = delete;

    pam_handle_t* handle() const { return handle_; }
    int status = PAM_SUCCESS;

  private:
    pam_handle_t* handle_;
};

bool file_exists(const std::string& path) {
    struct stat facts;
    return ::stat(path.c_str(), &facts) == 0;
}

std::string pam_failure(pam_handle_t* handle, const std::string& service, int result) {
    return service + ": " + std::to_string(result) + " - " + pam_strerror(handle, result);
}

/// Whether a PAM result refuses the user or the password. Any other failure
/// (a system, resource, service or module error) says nothing about them:
/// the check could not be done.
bool refuses(int result) {
    switch (result) {
        case PAM_AUTH_ERR:
        case PAM_USER_UNKNOWN:
        case PAM_MAXTRIES:
        case PAM_CRED_INSUFFICIENT:
        case PAM_PERM_DENIED:
        case PAM_ACCT_EXPIRED:
        case PAM_NEW_AUTHTOK_REQD:
        case PAM_AUTHTOK_EXPIRED:
            return true;
        default:
            return false;
    }
}

error check_not_done(pam_handle_t* handle, const std::string& service, int result) {
    return error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_MAYBE)
           << "the password check could not be done, facility=" +
                  pam_failure(handle, service, result);
}

/// PAM's delay after a failed check, not waited for: the checks run one
/// after another, so every wrong password would hold up every login behind
/// it. The login throttle makes the address that failed wait instead.
void skip_failure_delay(int /*status*/, unsigned /*microseconds*/, void* /*appdata*/) {}

void free_responses(struct pam_response* responses, int count) {
    for (int i = 0; i < count; ++i)
        if (responses[i].resp) {
            std::memset(responses[i].resp, 0, std::strlen(responses[i].resp));
            std::free(responses[i].resp);
        }
    std::free(responses);
}

}  // namespace

std::string current_user_name() {
    const uid_t uid = ::getuid();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        throw error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
            << "Can't get user info for pid=" << uid;
    return found->pw_name;
}

bool is_current_user(const char* name) { return name && current_user_name() == name; }

std::string pam_service(const std::string& pam_dir) {
    if (file_exists(pam_dir + "/system-auth")) return "system-auth";
    if (file_exists(pam_dir + "/common-auth")) return "common-auth";
    return "other";
}

int pamConversation(int num_msg, const struct pam_message** msg, struct pam_response** resp,
                    void* appdata_ptr) {
    if (num_msg <= 0) return PAM_CONV_ERR;
    auto* responses = static_cast<struct pam_response*>(
        std::calloc(static_cast<std::size_t>(num_msg), sizeof(struct pam_response)));
    if (!responses) {
        Log(Log::ERROR) << "ERROR: PAM memory allocation error";
        return PAM_CONV_ERR;
    }
    const char* password = static_cast<const char*>(appdata_ptr);
    for (int i = 0; i < num_msg; ++i) {
        const char* text = msg[i]->msg ? msg[i]->msg : "";
        switch (msg[i]->msg_style) {
            case PAM_PROMPT_ECHO_OFF:
                if (password) responses[i].resp = ::strdup(password);
                break;
            case PAM_PROMPT_ECHO_ON:
            case PAM_BINARY_PROMPT:
                break;
            case PAM_ERROR_MSG:
                Log(Log::ERROR) << std::string("ERROR: PAM Error: ") + text;
                break;
            case PAM_TEXT_INFO:
                Log(Log::OPERATOR) << std::string("Notice: PAM Message: ") + text;
                break;
            default:
                free_responses(responses, num_msg);
                return PAM_CONV_ERR;
        }
        responses[i].resp_retcode = 0;
    }
    *resp = responses;
    return PAM_SUCCESS;
}

bool checkPassword(const char* user, const char* password) {
    const std::string service = pam_service();
    struct pam_conv conversation = {pamConversation, const_cast<char*>(password)};
    pam_handle_t* handle = nullptr;
    const int started = pam_start(service.c_str(), user, &conversation, &handle);
    if (started != PAM_SUCCESS) {
        if (handle) pam_end(handle, started);
        throw error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
            << "unable to start PAM facility " << pam_failure(nullptr, service, started);
    }
    PamHandleGuard guard(handle);
    void (*delay_hook)(int, unsigned, void*) = skip_failure_delay;
    guard.status = pam_set_item(handle, PAM_FAIL_DELAY, reinterpret_cast<const void*>(delay_hook));
    if (guard.status != PAM_SUCCESS)
        throw error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
            << "unable to set up PAM facility " << pam_failure(handle, service, guard.status);
    guard.status = pam_authenticate(handle, 0);
    if (guard.status != PAM_SUCCESS) {
        if (!refuses(guard.status)) throw check_not_done(handle, service, guard.status);
        Log(Log::INFO) << "DEBUG: pam_authenticate failed. facility=" +
                              pam_failure(handle, service, guard.status);
        return false;
    }
    // A right password does not admit an account that is locked or expired.
    guard.status = pam_acct_mgmt(handle, 0);
    if (guard.status != PAM_SUCCESS) {
        if (!refuses(guard.status)) throw check_not_done(handle, service, guard.status);
        Log(Log::INFO) << "DEBUG: pam_acct_mgmt refused the account. facility=" +
                              pam_failure(handle, service, guard.status);
        return false;
    }
    return true;
}
