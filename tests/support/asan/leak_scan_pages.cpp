// Linked into every executable of the AddressSanitizer tree (the program,
// the test binaries and their helpers), nowhere else.
//
// At a normal exit the leak check reads the whole zero-initialised data of
// the executable, about ten megabytes of it the sanitizer's own tables, most
// of which the process never touched. Each untouched page read that way was
// one page fault, and on the test machines a page fault is dear: some 2,500
// of them were a fifth of the start and end of a short process such as
// `deckwright --help`, paid by every one of the thousands of processes a
// test run starts. One madvise call maps those pages at the start instead;
// the leak check itself is unchanged. A kernel without MADV_POPULATE_READ
// refuses the call, and the pages fault in as before.

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif

namespace {

/// The executable's zero-initialised data: where each writable segment
/// holds more in memory than in the file.
int populateZeroData(dl_phdr_info* info, std::size_t, void*) {
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W)) continue;
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t begin = (start + segment.p_filesz + page - 1) & ~(page - 1);
        const std::uintptr_t end = (start + segment.p_memsz + page - 1) & ~(page - 1);
        if (end > begin)
            ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_READ);
    }
    return 1;  // the executable is the first module: the libraries are left alone
}

__attribute__((constructor)) void populateBeforeTheLeakCheck() {
    ::dl_iterate_phdr(populateZeroData, nullptr);
}

}  // namespace
