// The log: entries collected while a statement runs and written in one go to the console,
// the log file, the mail buffer and the web wizard's messages.
#include "common/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/filesystem.hpp>
#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/base/DisplayWidth.h"
#include "common/base/Messages.h"
#include "common/base/PrivateDirectory.h"
#include "common/base/Redact.h"
#include "common/base/error.h"

std::recursive_mutex Log::mutex;
std::atomic<int> Log::console_level{0};
std::atomic<int> Log::file_level{2};
const int Log::mail_level = 1;
const int Log::console_messages_level = 0;
std::atomic<bool> Log::status_line{false};
std::atomic<int> Log::indent{0};

namespace {

/// Everything the sinks share; guarded by Log::mutex.
struct LogState {
    int fd = -1;  ///< the open log file, -1 when none
    std::string file_name;
    std::string early_buffer;
    std::string mail_buffer;
    std::unique_ptr<std::string> console_messages;
    bool at_line_start = true;
    std::int64_t status_length = 0;
    bool open_failure_said = false;
    bool write_failure_said = false;  ///< of the file open now
};

LogState& state() {
    static LogState s;
    return s;
}

/// Writes all of data to fd; gives up on failure (a sink never throws) and
/// returns the error number then, 0 when everything was written.
int writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int writeAll(int fd, const std::string& text) { return writeAll(fd, text.data(), text.size()); }

/// Writes text to the open log file. The first write that fails (a full
/// disk, a file system gone read-only) is said on the console, once per
/// file: every error message sends the operator to a log that lacks it.
void writeLogFile(LogState& s, const std::string& text) {
    const int failure = writeAll(s.fd, text);
    if (failure == 0 || s.write_failure_said) return;
    s.write_failure_said = true;
    writeAll(STDERR_FILENO, "Warning: unable to write the log file " + s.file_name + ": " +
                                std::strerror(failure) + "\n");
}

std::string timePrefix() {
    using namespace boost::posix_time;
    std::ostringstream out;
    // The stream owns the facet.
    out.imbue(std::locale(std::locale::classic(), new time_facet("%Y-%m-%d %H:%M:%s")));
    out << '[' << microsec_clock::local_time() << "] ";
    return out.str();
}

/// Languages whose console redraws the status line in place.
bool isSingleWidthLocale(std::string name) {
    static const char* const names[] = {
        "C",     "POSIX", "en_US", "ar",    "ca_ES", "cs_CZ", "da_DK", "de_DE", "el_GR", "es_ES",
        "fi_FI", "fr_FR", "he_IL", "hu_HU", "id_ID", "it_IT", "ms_MY", "nb_NO", "nl_NL", "pl_PL",
        "pt_BR", "pt_PT", "ro_RO", "ru_RU", "sv_SE", "tl_PH", "tr_TR", "uk_UA", "vi_VN"};
    name = name.substr(0, name.find('.'));
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

/// Sinks other than the console: the mail buffer, the file (or the early
/// buffer) and the web message buffer.
void writeOtherSinks(int level, const std::string& text) {
    LogState& s = state();
    if (level <= Log::mail_level) s.mail_buffer += text;
    if (level <= Log::file_level) {
        if (s.fd >= 0)
            writeLogFile(s, text);
        else if (s.file_name.empty())
            s.early_buffer += text;
    }
    if (s.console_messages && level <= Log::console_messages_level) *s.console_messages += text;
}

}  // namespace

bool Log::admits(level_t level) {
    return level <= console_level || level <= file_level || level <= mail_level ||
           level <= console_messages_level;
}

Log::Log(level_t level, bool newline) : level_(level), kind_(newline ? LINE : PART) {}

Log::Log(level_t level, kind_t kind) : level_(level), kind_(kind) {}

Log::~Log() { flush(); }

void Log::write(const std::string& text) {
    const std::string& piece = text.empty() ? std::string("~empty") : text;
    console_text_ += piece;
    if (kind_ != STATUS) sink_text_ += piece;
}

void Log::writeRaw(const char* data, int length) {
    if (!fileAdmits() || length <= 0) return;
    console_text_.append(data, static_cast<std::size_t>(length));
    std::string filtered;
    filtered.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == '\n' || c >= 0x20) filtered += static_cast<char>(c);
    }
    if (kind_ != STATUS) sink_text_ += filtered;
}

void Log::flush() {
    // Decided before the lock: it may look up the message catalogue, which
    // may log while it is built.
    const bool status_drawn = (kind_ == STATUS || kind_ == STATUS_LOGGED) && isStatusLineEnabled();
    const bool line_end = kind_ == LINE || (kind_ == STATUS_LOGGED && !status_drawn);
    const bool redraw = kind_ == STATUS || (kind_ == STATUS_LOGGED && status_drawn);
    // Every sink gets the entry with its secrets masked, so no caller can
    // forget to; done before the lock, which other threads wait for.
    std::string console = redact_secrets(console_text_);
    std::string other = sink_text_ == console_text_ ? console : redact_secrets(sink_text_);

    std::lock_guard<std::recursive_mutex> lock(mutex);
    LogState& s = state();
    if (s.at_line_start && fileAdmits() && kind_ != STATUS) {
        std::string prefix = timePrefix();
        if (s.fd >= 0) {
            prefix.append(static_cast<std::size_t>(std::max(0, indent.load())), '#');
            writeLogFile(s, prefix);
        } else if (s.file_name.empty()) {
            s.early_buffer += prefix;
        }
        s.at_line_start = false;
    }

    if (line_end) {
        console += '\n';
        other += '\n';
    } else if (redraw) {
        // Blanks and backspaces move the cursor by columns, not characters:
        // a combining accent or a direction mark takes none, a CJK
        // character two.
        const std::int64_t n = displayWidth(console);
        const std::int64_t pad = s.status_length > n ? s.status_length - n : 0;
        s.status_length = n;
        console.append(static_cast<std::size_t>(pad), ' ');
        console.append(static_cast<std::size_t>(n + pad), '\b');
        if (kind_ == STATUS_LOGGED) other += '\n';
    }

    const bool console_shows = kind_ != STATUS || status_drawn;
    if (console_shows && level_ <= console_level) writeAll(STDERR_FILENO, console);
    if (kind_ != STATUS) writeOtherSinks(level_, other);

    if ((kind_ == LINE || kind_ == STATUS_LOGGED) && fileAdmits()) s.at_line_start = true;
}

void Log::open(const std::string& path, bool truncate) {
    LogState& s = state();
    if (s.fd >= 0) {
        ::close(s.fd);
        s.fd = -1;
    }
    s.file_name = path;
    // Created 0600 by the open flags: the log may name hosts, users and paths.
    int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (truncate ? O_TRUNC : 0);
    s.fd = ::open(path.c_str(), flags, 0600);
    if (s.fd < 0) {
        if (!s.open_failure_said) {
            s.open_failure_said = true;
            writeAll(STDERR_FILENO, "Warning: unable to open the log file " + path + ": " +
                                        std::strerror(errno) + "\n");
        }
        s.early_buffer.clear();
        return;
    }
    s.write_failure_said = false;
    writeLogFile(s, s.early_buffer);
    s.early_buffer.clear();
}

std::string Log::getFileName() { return state().file_name; }

void Log::reset() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    LogState& s = state();
    if (s.fd >= 0) ::close(s.fd);
    std::unique_ptr<std::string> reader = std::move(s.console_messages);
    s = LogState();
    s.console_messages = std::move(reader);
    console_level = 0;
    file_level = 2;
    status_line = false;
    indent = 0;
}

bool Log::isStatusLineEnabled() {
    if (!status_line) return false;
    static std::mutex cache_mutex;
    static std::string cached_name;
    static bool cached_answer = false;
    static bool cached = false;
    const std::string name = Messages().getLocale();
    std::lock_guard<std::mutex> lock(cache_mutex);
    if (!cached || name != cached_name) {
        cached_name = name;
        cached_answer = isSingleWidthLocale(name);
        cached = true;
    }
    return cached_answer;
}

Log::MailCopy::MailCopy(std::string path, std::function<void()> cleanup)
    : path_(std::move(path)), cleanup_(std::move(cleanup)) {}

Log::MailCopy::MailCopy(MailCopy&& other) noexcept
    : path_(std::move(other.path_)), cleanup_(std::move(other.cleanup_)) {
    other.cleanup_ = nullptr;
}

Log::MailCopy& Log::MailCopy::operator=(MailCopy&& other) noexcept {
    if (this != &other) {
        if (cleanup_) cleanup_();
        path_ = std::move(other.path_);
        cleanup_ = std::move(other.cleanup_);
        other.cleanup_ = nullptr;
    }
    return *this;
}

Log::MailCopy::~MailCopy() {
    if (cleanup_) cleanup_();
}

Log::MailCopy Log::createMailCopy() {
    namespace fs = boost::filesystem;
    const std::string file_name = getFileName();
    if (file_name.empty()) return MailCopy();

    const fs::path log_path(file_name);
    const fs::path dir = log_path.parent_path() / "mail";
    // The copy holds the run's warnings and errors: it must not land where
    // another user chose.
    if (!make_private_directory(dir.string()).empty()) {
        error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED);
        e << "Unable to create temporary directory: " << dir;
        throw e;
    }
    const fs::path copy = dir / log_path.filename();
    std::string content;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        content = state().mail_buffer;
    }
    int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error e = error::system();
        e << "Unable to write the mail copy of the log " << copy << ": " << std::strerror(errno);
        throw e;
    }
    writeAll(fd, content);
    ::close(fd);
    return MailCopy(copy.string(), [dir] {
        boost::system::error_code ec;
        fs::remove_all(dir, ec);
    });
}

namespace {

/// The reader operations need the log file; without it the program must not go on.
int openLogFileOrAbort() {
    int fd = state().fd;
    if (fd < 0) {
        writeAll(STDERR_FILENO, "common/Log: a console message reader needs an open log file\n");
        std::abort();
    }
    return fd;
}

}  // namespace

Log::ConsoleMessages::ConsoleMessages() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    int fd = openLogFileOrAbort();
    state().console_messages = std::make_unique<std::string>();
    start_position_ = ::lseek(fd, 0, SEEK_END);
}

Log::ConsoleMessages::~ConsoleMessages() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    state().console_messages.reset();
}

std::string Log::ConsoleMessages::get_messages() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const std::string* buffer = state().console_messages.get();
    if (!buffer) return std::string();
    std::string text = buffer->substr(0, kMaxMessagesChunk);
    read_position_ = text.size();
    return text;
}

std::string Log::ConsoleMessages::get_new_messages() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const std::string* buffer = state().console_messages.get();
    if (!buffer) return std::string();
    const std::size_t last = buffer->rfind('\n');
    if (last == std::string::npos || last < read_position_) return std::string();
    std::string text = buffer->substr(read_position_, last + 1 - read_position_);
    read_position_ = last + 1;
    return text;
}

std::string Log::ConsoleMessages::get_log(std::basic_fstream<char>::pos_type max) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const int fd = openLogFileOrAbort();
    const std::int64_t end = ::lseek(fd, 0, SEEK_END);
    const std::int64_t limit = static_cast<std::int64_t>(max);
    std::ifstream in(state().file_name, std::ios::binary);
    if (!in) return std::string();
    if (end - start_position_ > limit) {
        in.seekg(end - limit);
        for (int skipped = 0; skipped < 300; ++skipped) {
            int c = in.get();
            if (c == EOF || c == '\n') break;
        }
    } else {
        in.seekg(start_position_);
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
