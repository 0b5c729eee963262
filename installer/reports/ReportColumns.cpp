// Columns of the text listings.
#include "installer/reports/ReportColumns.h"

#include <iomanip>

// Pads text to a column with setw, then restores the flags that std::left changed.
void put_column(std::ostream& out, const std::string& text, int width) {
    const std::ios_base::fmtflags flags = out.flags();
    out << std::left << std::setw(width) << text;
    out.flags(flags);
}
