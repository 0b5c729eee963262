#include "common/system/CommandRunner.h"

CommandRunner::~CommandRunner() = default;
