// Text for the next problem report: logged at the stream's level and collected, masked, in
// a process-wide buffer.
#include "common/base/ReportErrorStream.h"

#include <mutex>

#include "common/base/Log.h"
#include "common/base/Redact.h"

namespace {

std::mutex& bufferMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& buffer() {
    static std::string text;
    return text;
}

}  // namespace

ReportErrorStream& ReportErrorStream::operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    std::ostringstream out;
    out << manipulator;
    write(out.str());
    return *this;
}

void ReportErrorStream::write(const std::string& text) {
    if (text.empty()) return;
    if (level_ >= 0) Log{level_, Log::PART} << text;
    const std::string masked = redact_secrets(text);
    std::lock_guard<std::mutex> lock(bufferMutex());
    buffer() += masked;
}

std::string ReportErrorStream::takeReport() {
    std::lock_guard<std::mutex> lock(bufferMutex());
    std::string text;
    text.swap(buffer());
    return text;
}
