# Warnings, sanitizers and fuzzing instrumentation for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
  # g++ 12 and 13 report "literal" + std::string at -O3 as an overlapping memcpy (GCC bug 105329).
  add_compile_options(-Wno-restrict)
endif()
if(VE_WERROR)
  add_compile_options(-Werror)
endif()

if(VE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VE_FUZZ needs clang")
  endif()
  # Coverage instrumentation for the code under test; the fuzz targets add the driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
  # A debug build for fuzzing is optimized a little, as libFuzzer and the address sanitizer
  # expect: unoptimized, the instrumented standard-library calls take most of a fuzz run.
  add_compile_options($<$<CONFIG:Debug>:-O1>)
endif()
