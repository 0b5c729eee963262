#include "installer/console/Pager.h"

#include <sys/stat.h>

#include <cstdio>
#include <ostream>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/system/POpen.h"
#include "installer/console/ConsoleIo.h"

namespace {

const char* const kLess =
    "less -m -C -Pm\"Use arrow keys for navigation and 'q' to return to installer\"";
const char* const kMore = "more -d";

bool lessRuns() {
    const bool echo = false;
    const bool check = false;
    try {
        return exec_command("less --version", echo, check, nullptr, nullptr) == 0;
    } catch (const error&) {
        return false;
    }
}

bool moreExists() {
    struct stat info;
    return stat("/bin/more", &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool Pager::show(const std::string& text) {
    if (io_.isTerminal()) {
        if (lessRuns() && pipeInto(kLess, text)) return true;
        if (moreExists() && pipeInto(kMore, text)) return false;
        Log(Log::ERROR) << Messages().get("err_no_pagers");
    }
    io_.out() << text << "\n";
    return false;
}

bool Pager::browse(const std::string& text) {
    if (!io_.isTerminal()) return false;
    if (lessRuns() && pipeInto(kLess, text)) return true;
    return moreExists() && pipeInto(kMore, text);
}

bool Pager::pipeInto(const std::string& command, const std::string& text) {
    io_.out().flush();
    // popen keeps the pager in our process group: it must stay in the
    // terminal's foreground group to read the operator's keys. A pager that
    // is left early closes the pipe; SIGPIPE is ignored process-wide, so
    // the write below just fails.
    FILE* pipe = popen(command.c_str(), "we");
    if (!pipe) return false;
    std::fwrite(text.data(), 1, text.size(), pipe);
    pclose(pipe);
    return true;
}
