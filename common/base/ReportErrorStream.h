#pragma once

#include <sstream>
#include <string>

/// Text for the problem report: `ReportErrorStream(Log::ERROR) << "Rpm
/// failed" << std::endl;` writes each piece to the log, continuing one entry
/// (no line end of its own), at the stream's level, and appends it to the
/// process-wide report buffer. Level -1 only collects: nothing is logged.
///
/// The buffer holds what the next problem report will carry; takeReport()
/// hands it over and empties it. Secrets are masked on the way in
/// (redact_secrets), as in the log. Thread-safe: the installation thread
/// writes while the main thread may send.
class ReportErrorStream {
  public:
    /// Only collect, do not log.
    static const int COLLECT_ONLY = -1;

    explicit ReportErrorStream(int level) : level_(level) {}

    template <class T>
    ReportErrorStream& operator<<(const T& value) {
        std::ostringstream out;
        out << value;
        write(out.str());
        return *this;
    }
    /// Manipulators such as std::endl.
    ReportErrorStream& operator<<(std::ostream& (*manipulator)(std::ostream&));

    /// Logs text at the level (unless negative) and appends it to the buffer;
    /// the empty text appends nothing.
    void write(const std::string& text);

    /// The collected text; the buffer is empty afterwards.
    static std::string takeReport();

  private:
    int level_;
};
