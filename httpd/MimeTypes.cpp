// The MIME type of a served file: the operator's endings first, then the built-in table.
#include "httpd/MimeTypes.h"

#include <strings.h>

namespace {

// Judges a file by the ending of its path, not by its content. Both lookups rest on endsWith, and
// in mimeTypeOf the first match wins, so the order of items and rows matters: "tar.gz" stands
// before "gz", or "a.tar.gz" would come out as application/x-gunzip. The table is constant and
// nothing is kept between calls.
const struct {
    const char* ending;
    const char* type;
} kMimeTable[] = {
    {"html", "text/html"},
    {"htm", "text/html"},
    {"txt", "text/plain"},
    {"css", "text/css"},
    {"ico", "image/x-icon"},
    {"gif", "image/gif"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"png", "image/png"},
    {"svg", "image/svg+xml"},
    {"torrent", "application/x-bittorrent"},
    {"wav", "audio/x-wav"},
    {"mp3", "audio/x-mp3"},
    {"mid", "audio/mid"},
    {"m3u", "audio/x-mpegurl"},
    {"ram", "audio/x-pn-realaudio"},
    {"ra", "audio/x-pn-realaudio"},
    {"doc", "application/msword"},
    {"exe", "application/octet-stream"},
    {"zip", "application/x-zip-compressed"},
    {"xls", "application/excel"},
    {"tgz", "application/x-tar-gz"},
    {"tar.gz", "application/x-tar-gz"},
    {"tar", "application/x-tar"},
    {"gz", "application/x-gunzip"},
    {"arj", "application/x-arj-compressed"},
    {"rar", "application/x-arj-compressed"},
    {"rtf", "application/rtf"},
    {"pdf", "application/pdf"},
    {"swf", "application/x-shockwave-flash"},
    {"mpg", "video/mpeg"},
    {"mpeg", "video/mpeg"},
    {"asf", "video/x-ms-asf"},
    {"avi", "video/x-msvideo"},
    {"bmp", "image/bmp"},
};

bool endsWith(const std::string& path, const std::string& ending) {
    // The path needs room for the dot as well, which keeps at - 1 in range. For "a.tar.gz" and
    // "tar.gz", at is 8 - 6 = 2 and path[1] is the dot.
    if (ending.empty() || ending.size() + 1 > path.size()) return false;
    const std::size_t at = path.size() - ending.size();
    return path[at - 1] == '.' && strcasecmp(path.c_str() + at, ending.c_str()) == 0;
}

}  // namespace

std::string mimeTypeOf(const std::string& path, const std::vector<std::string>& extra) {
    for (const std::string& item : extra) {
        const std::size_t equals = item.find('=');
        // The first "=" splits the item, so the type may contain another. An item without one is
        // skipped, and an empty ending matches nothing.
        if (equals != std::string::npos && endsWith(path, item.substr(0, equals)))
            return item.substr(equals + 1);
    }
    for (const auto& row : kMimeTable)
        if (endsWith(path, row.ending)) return row.type;
    return "text/plain";
}

// An empty list gives false.
bool hasEnding(const std::string& path, const std::vector<std::string>& endings) {
    for (const std::string& ending : endings)
        if (endsWith(path, ending)) return true;
    return false;
}
