// The server's listing of a folder, names escaped for HTML and links percent-encoded.
#include "httpd/DirectoryListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <ctime>

#include "httpd/Connection.h"
#include "httpd/ServerContext.h"
#include "httpd/StaticFiles.h"

namespace {

/// Free output space below which no further row is made.
const std::size_t kRowMargin = 4608;

// Text of the size column, put into the row unescaped, so it must be HTML already. Below 1024 it
// is the plain byte count; up to 1048575 it is the quotient plus one, so 1500 gives "2k"; above
// that it is megabytes with one decimal, so 1572864 gives "1.5M".
std::string sizeText(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "&lt;DIR&gt;";
    const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    char text[32];
    if (size < 1024)
        std::snprintf(text, sizeof text, "%" PRIu64, size);
    else if (size > 1048575)
        std::snprintf(text, sizeof text, "%.1fM", static_cast<double>(size) / 1048576.0);
    else
        std::snprintf(text, sizeof text, "%" PRIu64 "k", size / 1024 + 1);
    return text;
}

// Keeps the folder open between calls of produce, so that readdir goes on where the last call
// stopped. It owns dir and closes it when destroyed, whether or not the listing reached its end.
class DirectoryListing : public ResponseProducer {
  public:
    DirectoryListing(DIR* dir, const std::string& path) : dir_(dir), path_(path) {}
    ~DirectoryListing() override { ::closedir(dir_); }

    Step produce(Connection& connection) override {
        IoBuffer& output = connection.output();
        // With less than kRowMargin bytes free no entry is read: it waits in dir_ for the next
        // call, and kMore tells that rows may still follow.
        while (output.room() >= kRowMargin) {
            const struct dirent* entry = ::readdir(dir_);
            if (!entry) return kDone;
            const std::string name = entry->d_name;
            // The parent entry ".." passes this test and gets a row like any folder.
            if (name == "." || name == ".htpasswd") continue;
            const std::string row = rowOf(connection.uri(), name);
            if (!row.empty() && !output.append(row.data(), row.size())) return kMore;
        }
        return kMore;
    }

  private:
    std::string rowOf(const std::string& uri, const std::string& name) const {
        struct stat st;
        // lstat describes a symbolic link itself, so a link to a folder is listed without the
        // slash. An entry deleted since readdir fails here, and the empty result makes produce
        // leave it out.
        if (::lstat((path_ + "/" + name).c_str(), &st) != 0) return std::string();
        char modified[64];
        struct tm tm;
        localtime_r(&st.st_mtime, &tm);
        std::strftime(modified, sizeof modified, "%d-%b-%Y %H:%M", &tm);
        const std::string slash = S_ISDIR(st.st_mode) ? "/" : "";
        return "<tr><td><a href=\"" + escapeHtml(encodeUriPath(uri + name)) + slash + "\">" +
               escapeHtml(name) + slash + "</a></td><td>&nbsp;" + modified +
               "</td><td>&nbsp;&nbsp;" + sizeText(st) + "</td></tr>\n";
    }

    DIR* dir_;
    std::string path_;
};

}  // namespace

void startDirectoryListing(Connection& connection, const std::string& path) {
    // Opened before anything is written, so that a failure can still be answered with a 500.
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
        connection.sendStatus(500, "Cannot open directory");
        return;
    }
    const std::string uri = escapeHtml(connection.uri());
    const std::string head =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
        "<html><head><title>Index of " +
        uri + "</title><style>th {text-align: left;}</style></head><body><h1>Index of " + uri +
        "</h1><pre><table cellpadding=\"0\"><tr><th>Name</th><th>Modified</th><th>Size</th></tr>"
        "<tr><td colspan=\"3\"><hr></td></tr>";
    connection.setStatus(200);
    connection.closeAfterResponse();
    connection.output().append(head.data(), head.size());
    // No producer is made for HEAD, so dir has to be closed here.
    if (connection.request().method == HttpMethod::kHead) {
        ::closedir(dir);
        return;
    }
    connection.setProducer(std::unique_ptr<ResponseProducer>(new DirectoryListing(dir, path)),
                           false);
}
