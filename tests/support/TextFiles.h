#pragma once

#include <boost/filesystem.hpp>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sstream>
#include <string>

/// The whole text of a file; the empty text when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Writes a file, making its missing parent directories.
inline void writeFile(const std::string& path, const std::string& text) {
    boost::filesystem::create_directories(boost::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

/// The whole text of a file that must be there; throws std::runtime_error
/// naming the file when it cannot be read.
inline std::string readExistingFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Replaces a file's text; throws std::runtime_error naming the file when it
/// cannot be written.
inline void rewriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}
