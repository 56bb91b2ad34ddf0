# Builds for the reliability checks, in a build folder of their own (tools/sanitize and
# tools/fuzz share build-check/).
#
# VELMAROK_SANITIZE=address,undefined: everything built with those sanitizers; the first
# report ends the program.
# VELMAROK_FUZZ=ON (clang only): the code also instrumented for libFuzzer, and the fuzz
# targets of fuzz/ built beside the tests, so that one build serves both checks.

set(VELMAROK_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
option(VELMAROK_FUZZ "Build the libFuzzer targets of fuzz/ (clang)" OFF)

if(VELMAROK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMAROK_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  if(NOT VELMAROK_SANITIZE)
    set(VELMAROK_SANITIZE address,undefined)
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(VELMAROK_SANITIZE)
  add_compile_options(-fsanitize=${VELMAROK_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELMAROK_SANITIZE})
endif()
