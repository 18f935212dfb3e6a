#pragma once

// The fuzz targets' assertion: a failed check names its line and aborts, which libFuzzer reports
// as a crash with the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace ve::fuzzing {

inline void Check(bool condition, int line = __builtin_LINE()) {
  if (!condition) {
    std::fprintf(stderr, "check failed in line %d\n", line);
    std::abort();
  }
}

}  // namespace ve::fuzzing
