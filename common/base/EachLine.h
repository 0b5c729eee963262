#pragma once

#include <functional>
#include <string>

/// text with each of its lines (split at '\n', the last one too, empty or
/// not) replaced by what line makes of it; the newlines stay where they were.
std::string map_lines(const std::string& text,
                      const std::function<std::string(const std::string&)>& line);
