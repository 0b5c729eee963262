#pragma once

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

/// A stream buffer that masks secrets (redact_secrets) in everything written
/// through it before it reaches the buffer behind it. Credentials in URLs end
/// with their line, so the text is held until a line end and masked a line at
/// a time; a flush (std::flush, std::endl, a read of a tied input stream)
/// masks and passes on what it holds, so a prompt without a line end still
/// shows. Thread-safe: it keeps no put area, every write takes its mutex.
class RedactingStreamBuf : public std::streambuf {
  public:
    /// target: where the masked text goes; not owned, must outlive this.
    explicit RedactingStreamBuf(std::streambuf* target) : target_(target) {}
    ~RedactingStreamBuf() override;

    std::streambuf* target() const { return target_; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

  private:
    /// Passes on the complete lines held. Called with the mutex held.
    void passCompleteLines();
    /// Passes on everything held. Called with the mutex held.
    bool passAll();
    bool write(const std::string& text);

    std::streambuf* target_;
    std::mutex mutex_;
    std::string held_;
    bool failed_ = false;
};

/// Sends standard output and standard error (std::cout, std::cerr, std::clog)
/// of the process through RedactingStreamBuf, so no text that the program
/// prints, whoever prints it, shows a known secret or the credentials of a
/// URL. Called once at the start of the program; later calls do nothing.
/// The buffers stay in place until the process ends, and what they hold is
/// passed on when std::cout is flushed at exit.
void redact_standard_streams();

/// Standard output without the masking: only for the one answer whose very
/// content is a secret that the caller asked for (the web wizard's secret).
/// Flushes what std::cout holds first, so the order of the output is kept.
std::ostream& unmasked_standard_output();
