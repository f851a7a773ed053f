// One libFuzzer program per target: WOK_FUZZ_ENTRY names the entry of
// fuzz_entries.h this program runs (set by fuzz/CMakeLists.txt). The readers
// log a line per bad file: run with -close_fd_mask=2 to keep them quiet
// (sanitizer reports still show).
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const char* why = fuzz::WOK_FUZZ_ENTRY(data, size)) {
        std::fprintf(stdout, "broken promise: %s\n", why);
        std::fflush(stdout);
        std::abort();
    }
    return 0;
}
