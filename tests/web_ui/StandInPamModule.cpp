// A PAM module of the tests (PamServices): a check that takes its time, that
// is held until the test lets it go, or that ends in a system error, all
// without starting a process. The page server checks passwords on a thread
// of its own while others serve: a process forked in the middle of that
// (as pam_exec does) and allocating before it starts its program waits for
// ever when another thread held the sanitizer's allocator at the fork.
//
// Arguments, in the order they act:
//   sleep=<seconds>    waits that long (a decimal number);
//   password=<text>    what follows acts on that password only;
//   hold=<path>        makes <path>.started, then waits for <path>.release;
//   fail               ends in PAM_SYSTEM_ERR.
// Otherwise PAM_SUCCESS: the modules after it decide.
#include <fcntl.h>
#include <security/pam_ext.h>
#include <security/pam_modules.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

bool exists(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

void hold(const std::string& path) {
    const int started = ::open((path + ".started").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (started >= 0) ::close(started);
    while (!exists(path + ".release")) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

/// Whether the password the check is given is text.
bool passwordIs(pam_handle_t* pamh, const std::string& text) {
    const char* password = nullptr;
    return pam_get_authtok(pamh, PAM_AUTHTOK, &password, nullptr) == PAM_SUCCESS && password &&
           text == password;
}

int act(pam_handle_t* pamh, int argc, const char** argv) {
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        const std::string value = word.substr(word.find('=') + 1);
        if (word.rfind("sleep=", 0) == 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::stod(value)));
        } else if (word.rfind("password=", 0) == 0) {
            if (!passwordIs(pamh, value)) return PAM_SUCCESS;
        } else if (word.rfind("hold=", 0) == 0) {
            hold(value);
        } else if (word == "fail") {
            return PAM_SYSTEM_ERR;
        }
    }
    return PAM_SUCCESS;
}

}  // namespace

extern "C" {

PAM_EXTERN int pam_sm_authenticate(pam_handle_t* pamh, int, int argc, const char** argv) {
    return act(pamh, argc, argv);
}

PAM_EXTERN int pam_sm_setcred(pam_handle_t*, int, int, const char**) { return PAM_SUCCESS; }

PAM_EXTERN int pam_sm_acct_mgmt(pam_handle_t* pamh, int, int argc, const char** argv) {
    return act(pamh, argc, argv);
}

}  // extern "C"
