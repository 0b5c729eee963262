// The operator's decision on problem reports, kept as root-owned marker files in one folder
// and read again at every query.
#include "common/base/CustomerFeedback.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/error.h"

namespace {

// Atomic, so the setters and the queries may run on different threads without folderLock(). Both
// flags start false, and until this one is set is_error_report_allowed() refuses whatever the
// markers say.
std::atomic<bool> feedbackAvailable{false};
std::atomic<bool> undecidedCountsAsEnabled{false};

std::mutex& folderLock() {
    static std::mutex lock;
    return lock;
}

// Callers hold folderLock() for as long as they use the reference.
std::string& folderValue() {
    static std::string folder = "/var/quindarel";
    return folder;
}

// Takes folderLock() through customer_feedback_folder(), so it must not be called with that lock
// held: std::mutex is not recursive.
std::string markerPath(const char* name) { return customer_feedback_folder() + "/" + name; }

/// Opens an existing marker without following a link; -1 (errno set) when
/// absent, a link, or not root's regular file.
int openTrustedMarker(const std::string& path, int flags) {
    // O_NONBLOCK keeps the open from waiting on a FIFO of that name; the type is checked only
    // afterwards.
    FileDescriptor fd(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (fd.get() < 0) return -1;
    struct stat status;
    // Asks the descriptor, not the path, so the file checked is the one that was opened even if
    // the name changes meanwhile.
    if (::fstat(fd.get(), &status) != 0) return -1;
    if (!S_ISREG(status.st_mode) || status.st_uid != 0) {
        errno = EPERM;
        return -1;
    }
    return fd.release();
}

// A marker that cannot be opened, for whatever reason, counts as absent.
bool markerPresent(const char* name) {
    FileDescriptor fd(openTrustedMarker(markerPath(name), O_RDONLY));
    return (fd.get() >= 0);
}

// The error number comes by value, so building the exception cannot change the reason it reports.
[[noreturn]] void failFile(const char* key, const std::string& path, int errorNumber) {
    error e = error::system();
    e << format_message(key, path, std::strerror(errorNumber));
    throw e;
}

// Creates each missing level from the top. For "/var/quindarel" the search from index 1 skips the
// root slash and yields "/var", then npos makes the prefix the whole path and ends the loop.
void createFolders(const std::string& path) {
    for (std::string::size_type slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            failFile("err_filewrite1", path, errno);
        if (slash == std::string::npos) return;
    }
}

/// Replaces the content of marker `name` by text, creating it (mode) when
/// absent. The check comes before the truncation, so a file that is not
/// ours is left as it was.
void writeMarker(const char* name, const std::string& text, mode_t mode) {
    createFolders(customer_feedback_folder());
    const std::string path = markerPath(name);
    FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
    if (fd.get() < 0) failFile("err_filewrite1", path, errno);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0) failFile("err_filewrite1", path, errno);
    if (!S_ISREG(status.st_mode) || status.st_uid != 0) failFile("err_filewrite1", path, EPERM);
    if (::ftruncate(fd.get(), 0) != 0) failFile("err_filewrite1", path, errno);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd.get(), text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so EIO stands in as the reason.
        if (written <= 0) failFile("err_filewrite1", path, written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
}

// An absent marker is a success, so the same decision can be set repeatedly.
void removeMarker(const char* name) {
    const std::string path = markerPath(name);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) failFile("err_rmfile2", path, errno);
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\n\r\v\f";
    const std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void set_customer_feedback_available(bool available) { feedbackAvailable = available; }

bool is_customer_feedback_available() { return feedbackAvailable; }

void set_customer_feedback_default_on() { undecidedCountsAsEnabled = true; }

void set_customer_feedback_folder(const std::string& folder) {
    std::lock_guard<std::mutex> guard(folderLock());
    folderValue() = folder;
}

// Returns a copy, made under the lock, so a later change of folder does not touch it.
std::string customer_feedback_folder() {
    std::lock_guard<std::mutex> guard(folderLock());
    return folderValue();
}

// The refusal is looked up first: with both markers present the state is disabled.
CustomerFeedbackState get_customer_feedback_state() {
    if (markerPresent("feedback-disabled")) return FEEDBACK_DISABLED;
    if (markerPresent("feedback-enabled")) return FEEDBACK_ENABLED;
    return FEEDBACK_UNDECIDED;
}

bool is_customer_feedback_enabled() { return get_customer_feedback_state() == FEEDBACK_ENABLED; }

bool is_customer_feedback_undecided() {
    return get_customer_feedback_state() == FEEDBACK_UNDECIDED;
}

bool is_error_report_allowed() {
    // Checked before the state, so no marker is opened while feedback is unavailable.
    if (!feedbackAvailable) return false;
    switch (get_customer_feedback_state()) {
        case FEEDBACK_ENABLED:
            return true;
        case FEEDBACK_UNDECIDED:
            return undecidedCountsAsEnabled;
        case FEEDBACK_DISABLED:
            break;
    }
    return false;
}

void set_customer_feedback_enabled(bool enabled) {
    if (enabled) {
        // The refusal goes first, since it would outrank the new marker; if its removal throws,
        // the state stays disabled.
        removeMarker("feedback-disabled");
        writeMarker("feedback-enabled", "", 0600);
    } else {
        // Written before the consent is removed: should the removal throw, both markers exist and
        // the refusal still wins.
        writeMarker("feedback-disabled", "", 0600);
        removeMarker("feedback-enabled");
    }
}

void write_customer_feedback_product(const std::string& product) {
    writeMarker("feedback-product", product, 0644);
}

void write_customer_feedback_group_id(const std::string& group_id) {
    writeMarker("feedback-group-id", group_id, 0644);
}

// Falls back to "vexon" when the marker is absent, refused, unreadable, blank or too long.
std::string read_customer_feedback_product() {
    FileDescriptor fd(openTrustedMarker(markerPath("feedback-product"), O_RDONLY));
    std::string text;
    if ((fd.get() >= 0)) {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return "vexon";
            if (got == 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
            // Checked after each append: exactly 65536 bytes pass, one more gives the fallback,
            // and the text never grows by more than one buffer past the limit.
            if (text.size() > 65536) return "vexon";
        }
    }
    const std::string product = trimmed(text);
    return product.empty() ? "vexon" : product;
}
