#include "installer/options/RunSwitches.h"

std::atomic<bool> RunSwitches::xml_output{false};
std::string RunSwitches::status_prefix;
