#pragma once

#include <boost/filesystem.hpp>
#include <string>

/// A private temporary directory, removed with everything in it when the
/// guard goes out of scope (also when an assertion fails).
class TempDir {
public:
    TempDir() {
        path_ = boost::filesystem::temp_directory_path() /
                boost::filesystem::unique_path("deckwright-test-%%%%-%%%%-%%%%");
        boost::filesystem::create_directories(path_);
    }
    ~TempDir() {
        boost::system::error_code ec;
        boost::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const boost::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    boost::filesystem::path path_;
};
