// The freshness guard of one build file for the length of a run: the file's MD5 noted when
// the build loader fetches it and checked when the guard goes.
#include "installer/loader/ProductInf3FileGuard.h"

#include <exception>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/text/Md5.h"

namespace {

// Detects that a build file changed at its source while a run was using it, by comparing two MD5
// sums. The constructor fetches the file and keeps its path and sum; the destructor decides
// whether a second fetch is due and leaves the comparison to check(), which raises a process-wide
// flag on a difference. check_time is shared by all guards and read only when a check starts, so
// setCheckTime() also affects guards that already exist.
std::chrono::seconds check_time{10};

}  // namespace

std::atomic<bool> ProductInf3FileGuard::buildChanged{false};

void ProductInf3FileGuard::setCheckTime(std::chrono::seconds time) { check_time = time; }

ProductInf3FileGuard::ProductInf3FileGuard(const FileFetcher& fetcher, const std::string& file)
    : fetcher_(fetcher), file_(file), exceptions_at_start_(std::uncaught_exceptions()) {
    local_path_ = fetcher_.fetch(file_);
    md5_ = get_file_md5(local_path_);
    // Throwing here leaves the object unconstructed, so its destructor does not run and no second
    // fetch follows.
    if (md5_.empty()) {
        error e = error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << format_message("err_md5_pre", local_path_);
        throw e;
    }
}

ProductInf3FileGuard::~ProductInf3FileGuard() {
    // Compares counts instead of testing for zero: a guard made while another exception is already
    // unwinding starts at 1 and still checks if the count is 1 when it goes.
    if (Progress::was_interrupted() || std::uncaught_exceptions() > exceptions_at_start_) return;
    try {
        check();
    } catch (const error& e) {
        Log(Log::WARNING) << "Error during checking for build updates at download site: "
                          << e.message();
    } catch (const std::exception& e) {
        Log(Log::WARNING) << "std::exception during checking for build updates at download site: "
                          << e.what();
    } catch (...) {
        Log(Log::WARNING) << "Unexpected exception during checking for build updates at "
                             "download site.";
    }
}

void ProductInf3FileGuard::check() {
    Progress::UnsafeToCancel unsafe;
    fetcher_.renderer()->set_quiet(true);
    fetcher_.setSingleAttempt(check_time);
    const std::string path = fetcher_.fetch(file_);
    const std::string md5 = get_file_md5(path);
    // The constructor guarantees that md5_ is not empty, so an empty sum would always differ and
    // be reported as a new build; hence the return before the comparison.
    if (md5.empty()) {
        Log(Log::ERROR) << Messages().get("err_chk_md5") << path;
        return;
    }
    if (md5 != md5_) {
        Log(Log::OPERATOR) << Messages().get("new_build_avail");
        // The flag is only raised here, so a later guard with an unchanged file does not clear an
        // earlier finding.
        buildChanged = true;
    }
    Log(Log::INFO) << "ProductInf3FileGuard destroyed. Build "
                   << (buildChanged ? "changed" : "didn't change");
}
