#pragma once

#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>

/// One log entry: `Log(Log::INFO) << "text " << value;`
///
/// An entry has a level and a kind and is filled with `<<`. Its text reaches
/// every sink whose threshold admits the level (level <= threshold; -1 admits
/// nothing): the console (standard error), the log file (or, before
/// Log::open, an early buffer that the file later receives), the buffer of
/// warnings and errors that can be mailed, and the message buffer of the web
/// wizard while a ConsoleMessages reader exists.
///
/// The pieces of an entry are collected while the statement runs and written
/// to the sinks in one go when it ends, under one process-wide recursive
/// mutex. So the lock is never held while a `<<` argument is evaluated (that
/// code may log or wait for another thread that logs), and no other thread's
/// text ever lands inside an entry.
class Log {
  public:
    typedef int level_t;
    typedef int kind_t;
    enum {
        ERROR = 0,
        /// What the operator is told that is no error: progress, outcomes,
        /// advice and warnings meant for the console. The level of errors,
        /// so that the console, the web wizard's messages and the mailed
        /// log show it as they show an error.
        OPERATOR = ERROR,
        WARNING = 1,
        INFO = 2,
        DEBUG = 3
    };
    enum {
        PART = 0,           ///< no line end; the next entry continues the line
        LINE = 1,           ///< an ordinary line
        STATUS = 2,         ///< console status text, redrawn in place; no other sink
        STATUS_LOGGED = 3,  ///< status text on the console, a line elsewhere
    };

    /// An entry of kind LINE (newline true) or PART (newline false).
    explicit Log(level_t level, bool newline = true);
    /// An entry of an explicit kind.
    Log(level_t level, kind_t kind);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    template <class T>
    Log& operator<<(const T& value) {
        std::ostringstream out;
        out << value;
        write(out.str());
        return *this;
    }

    /// One piece of text of this entry; the empty text is written as "~empty".
    void write(const std::string& text);
    /// A raw block such as a piece of a child's standard error: unchanged on
    /// the console, without control characters (but line feeds) elsewhere.
    /// Nothing at all when the file threshold does not admit the level.
    void writeRaw(const char* data, int length);

    /// Opens the log file (mode 0600 when new), truncating or appending, and
    /// moves the early buffer into it. A file that cannot be opened is said on
    /// the console once; the other sinks keep working.
    static void open(const std::string& path, bool truncate);
    static std::string getFileName();
    /// Closes the log file and puts every sink back as the process started:
    /// no file, empty early and mail buffers, the default thresholds, no
    /// status line. For a process that begins a new log from scratch; a
    /// ConsoleMessages reader that still exists keeps its buffer.
    static void reset();
    /// Whether some sink would take an entry of this level: text that is
    /// costly to build is built only then.
    static bool admits(level_t level);
    /// Status texts are drawn only while status_line is set and the message
    /// language takes one console column per character.
    static bool isStatusLineEnabled();

    /// Owner of the mail copy of the log; its destruction removes the copy's
    /// directory. Empty path (and no cleanup) when no log file is open.
    class MailCopy {
      public:
        MailCopy() = default;
        MailCopy(std::string path, std::function<void()> cleanup);
        MailCopy(MailCopy&& other) noexcept;
        MailCopy& operator=(MailCopy&& other) noexcept;
        ~MailCopy();
        const std::string& path() const { return path_; }

      private:
        std::string path_;
        std::function<void()> cleanup_;
    };

    /// Writes every warning and error logged since the start into
    /// <log dir>/mail/<log file name>. Throws error::user(REPEAT_USELESS, STATE_STABLE,
    /// SUPPORT_NEEDED) when the directory cannot be made.
    static MailCopy createMailCopy();

    /// A reader of what is logged at level ERROR while it exists (one at a
    /// time: a new reader replaces the buffer of the previous one). Requires
    /// an open log file.
    class ConsoleMessages {
      public:
        ConsoleMessages();
        ~ConsoleMessages();
        ConsoleMessages(const ConsoleMessages&) = delete;
        ConsoleMessages& operator=(const ConsoleMessages&) = delete;

        /// The start of the buffer, at most 256 KiB; the read position moves past it.
        std::string get_messages();
        /// The complete lines added since the read position; empty when none.
        std::string get_new_messages();
        /// The log file's text since the reader was made, or its last `max`
        /// bytes starting after the next line feed (searched for at most 300
        /// characters) when it is longer.
        std::string get_log(std::basic_fstream<char>::pos_type max);

      private:
        std::uint64_t read_position_ = 0;
        std::int64_t start_position_ = 0;
    };

    static std::recursive_mutex mutex;
    static std::atomic<int> console_level;
    static std::atomic<int> file_level;
    static const int mail_level;
    static const int console_messages_level;
    static std::atomic<bool> status_line;
    static std::atomic<int> indent;

    /// Longest run that get_messages() hands out at once.
    static const std::size_t kMaxMessagesChunk = 262144;

  private:
    bool fileAdmits() const { return level_ <= file_level; }
    void flush();

    level_t level_;
    kind_t kind_;
    std::string console_text_;  ///< what the console gets, unfiltered
    std::string sink_text_;     ///< what the file and the buffers get
};
