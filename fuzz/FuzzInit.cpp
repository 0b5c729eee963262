// What every fuzz target does once before its first run.
#include "common/base/Log.h"

// Keeps the log off the console: the parsers say what they refuse, and at
// thousands of runs a second that would be all the fuzzer does.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::console_level = -1;
    Log::file_level = -1;
    return 0;
}
