#pragma once

#include <string>

/// Whether the location is an absolute local path (begins with "/").
bool isAbsolutePath(const std::string& location);
/// The part after the last "/"; the whole text when there is none.
std::string getFileName(const std::string& location);
/// The part before the last "/" followed by "/" ("http://h/a/b" gives
/// "http://h/a/"); a text without "/" gives "/" alone.
std::string getBaseDir(const std::string& location);

/// Where product packages come from: the operator's free-form text turned
/// into one normalised location. After set() it holds one of:
/// - "" (the text was empty, or a network URL had nothing after "://");
/// - an absolute local path, with a trailing "/" when it names a directory;
/// - a local path that did not exist, unchanged;
/// - a network URL that ends with "/", or that ends with ".inf3" and has a
///   "/" after "://" (it then names a catalogue file).
/// Which protocols may be fetched is decided by the downloader, not here.
/// A value: copy it freely.
class SourceUrl {
  public:
    SourceUrl() = default;
    explicit SourceUrl(const std::string& text) { set(text); }

    /// Stores and normalises a location, logging the original and the
    /// result (secrets in them are masked by the log). Never fails: what
    /// cannot be told local is taken as a network URL.
    void set(const std::string& text);

    const std::string& str() const { return url_; }
    bool empty() const { return url_.empty(); }

  private:
    void normaliseLocal();
    void normaliseNetwork();

    std::string url_;
};
