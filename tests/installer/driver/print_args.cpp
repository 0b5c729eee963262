// Writes each of its arguments followed by a NUL byte to standard output,
// so that a test can read back exactly what a command line handed over.

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
