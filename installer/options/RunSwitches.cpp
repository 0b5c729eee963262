// Process-wide switches of the reporters (XML output among them), set by the options before
// any other thread starts.
#include "installer/options/RunSwitches.h"

std::atomic<bool> RunSwitches::xml_output{false};
std::string RunSwitches::status_prefix;
