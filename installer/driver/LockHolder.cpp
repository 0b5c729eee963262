// What a refused run tells of the process that holds the instance lock: a web wizard
// waiting for its browser, or a run whose installation is under way.
#include "installer/driver/LockHolder.h"

#include <fstream>
#include <iterator>

#include "common/base/FormatMessage.h"
#include "common/progress/ProgressShm.h"

namespace lock_holder {

bool isWebWizard(int pid, const std::string& proc) {
    std::ifstream in(proc + "/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    const std::string words((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string word = "--web-interface";
    for (std::size_t at = words.find(word); at != std::string::npos;
         at = words.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == '\0') && (end == words.size() || words[end] == '\0'))
            return true;
    }
    return false;
}

std::string advice(int pid, bool idleWebWizard) {
    return format_message(idleWebWizard ? "status_locked_holder_web" : "status_locked_holder",
                          std::to_string(pid));
}

bool installationUnderWay(const ProgressShmBlock& block) {
    return block.stage != 0 && !block.finished;
}

std::string adviceFor(int pid) {
    ProgressShm shm;
    return advice(pid, isWebWizard(pid) && !installationUnderWay(*shm.block()));
}

}  // namespace lock_holder
