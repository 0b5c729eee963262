#pragma once

#include <ostream>
#include <string>

/// Writes text left-justified in a field of width characters; a longer text
/// is not cut. The stream's own adjustment and width stay as they were.
void put_column(std::ostream& out, const std::string& text, int width);
