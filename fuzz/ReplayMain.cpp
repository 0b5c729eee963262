// Runs a fuzz target once over stored inputs, without libFuzzer: the sanitizer
// tree links each target with this main, so that `make test` replays every
// corpus under AddressSanitizer and UBSan without a build tree of its own.
// Arguments are files or folders (every regular file below a folder, in name
// order). A finding aborts the run as it would under the fuzzer; a file that
// cannot be read is a failure too, so a corpus cannot silently stop counting.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

bool isDirectory(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The regular files below `path` (itself, if it is one), sorted by name.
bool collectInputs(const std::string& path, std::vector<std::string>& inputs) {
    if (!isDirectory(path)) {
        inputs.push_back(path);
        return true;
    }
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) {
        std::fprintf(stderr, "replay: cannot open folder %s\n", path.c_str());
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    bool ok = true;
    for (const std::string& name : names) ok = collectInputs(path + "/" + name, inputs) && ok;
    return ok;
}

bool readInput(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> inputs;
    bool ok = true;
    for (int i = 1; i < argc; ++i) ok = collectInputs(argv[i], inputs) && ok;
    std::size_t replayed = 0;
    for (const std::string& path : inputs) {
        std::string bytes;
        if (!readInput(path, bytes)) {
            std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
            ok = false;
            continue;
        }
        // A copy of exactly the input's size, as the fuzzer hands it over, so
        // that reading one byte past the end is a finding here too.
        std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(data.data(), data.size());
        ++replayed;
    }
    std::printf("replayed %zu inputs\n", replayed);
    if (replayed == 0) {
        std::fprintf(stderr, "replay: no input found\n");
        return 1;
    }
    return ok ? 0 : 1;
}
