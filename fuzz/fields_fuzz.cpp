// The field splitters and the number and digest parsers, each on the whole
// input as one line or field.
#include <boost/tokenizer.hpp>
#include <string>

#include "common/base/error.h"
#include "common/packages/FileDigest.h"
#include "common/text/FieldSplit.h"
#include "common/text/StringUtils.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzText(data, size);
    try {
        splitCsvLine(text);
    } catch (const boost::escaped_list_error&) {
    }
    try {
        split_quoted_values(text);
    } catch (const error&) {
    }
    try {
        const long value = str_to_long(text);
        // A number taken is taken whole: written out again it reads the same.
        FUZZ_CHECK(str_to_long(std::to_string(value)) == value);
    } catch (const error&) {
    }
    try {
        FileDigest::fromText(text);
    } catch (const error&) {
    }
    to_bool(text);
    return 0;
}
