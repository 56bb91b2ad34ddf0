# Builds for the reliability checks; each lives in a build folder of its own.
#
# VELMAROK_SANITIZE=address,undefined: everything built with those sanitizers; the first
# report ends the program (tools/sanitize runs the whole suite so).
# VELMAROK_FUZZ=ON (clang only): the libraries instrumented for libFuzzer, plus the fuzz
# targets of fuzz/ (tools/fuzz builds and runs them).

set(VELMAROK_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
option(VELMAROK_FUZZ "Build the libFuzzer targets of fuzz/ (clang)" OFF)

if(VELMAROK_SANITIZE)
  add_compile_options(-fsanitize=${VELMAROK_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELMAROK_SANITIZE})
endif()

if(VELMAROK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMAROK_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
