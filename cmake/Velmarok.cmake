# Project-wide helpers: every folder of src/ is one static library, every folder
# of tests/ one test program. Sources are collected from the folder so that a new
# file needs no build edit.

# Library folders of src/ in build order: a folder uses platform and folders listed before it.
set(VELMAROK_FOLDERS
  platform shell signin tournaments athletes catalogue entries combined
  sheets results heats photofinish reports teamscores spreadsheets marks history
  credentials maintenance exchange)

set(VELMAROK_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)

# Files compiled alone in a batched build (see VELMAROK_UNITY), relative to the project.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/unity-skip.txt VELMAROK_UNITY_SKIP REGEX "^[^#]")
list(TRANSFORM VELMAROK_UNITY_SKIP PREPEND ${PROJECT_SOURCE_DIR}/)

function(velmarok_unity_exceptions sources)
  foreach(source IN LISTS sources)
    if(source IN_LIST VELMAROK_UNITY_SKIP)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

function(velmarok_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # In a batched build a test's fixture in an unnamed namespace is no longer in the main
  # file, which GCC warns of though nothing is shared between files.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# velmarok_library(<name> [DEPENDS <libs>...] [LIBS <extra link items>...])
function(velmarok_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  velmarok_unity_exceptions("${sources}")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${VELMAROK_QT_LIBS} ${ARG_LIBS})
  velmarok_warnings(${name})
  # Files under resources/<name>/ are compiled in, reachable as ":/<name>/...".
  set(res_dir ${PROJECT_SOURCE_DIR}/resources/${name})
  if(EXISTS ${res_dir})
    file(GLOB_RECURSE res_files CONFIGURE_DEPENDS ${res_dir}/*)
    if(res_files)
      set_target_properties(${name} PROPERTIES AUTORCC OFF)
      qt_add_resources(${name} "${name}_resources" PREFIX "/${name}" BASE ${res_dir}
                       FILES ${res_files})
    endif()
  endif()
endfunction()

# Links `target` with every library folder of src/ that exists, most dependent first (the
# program, whole-program tools).
function(velmarok_link_all_libraries target)
  velmarok_existing_libraries(libs)
  target_link_libraries(${target} PRIVATE ${libs})
endfunction()

# velmarok_tests(<folder> [DEPENDS <libs>...]): one GoogleTest program per folder.
function(velmarok_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # Programs of their own that the tests start (under programs/) are built apart.
  list(FILTER sources EXCLUDE REGEX "/programs/")
  set(target test_${folder})
  velmarok_unity_exceptions("${sources}")
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${folder} ${ARG_DEPENDS} testsupport)
  velmarok_test_program(${target})
endfunction()

# velmarok_test_program(<target>): what every GoogleTest program of tests/ gets: its
# warnings, its build, and its suites registered with CTest.
function(velmarok_test_program target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  velmarok_warnings(${target})
  # The test code itself unoptimised: the work it checks is in the libraries, built as the
  # program is, and optimising the tests' own macros cost a fifth of a fresh build.
  target_compile_options(${target} PRIVATE -O0)
  # Suites named "Heavy..." start a heavy outside program (LibreOffice, a server): they
  # carry the label "heavy", which the sanitizer run leaves out.
  gtest_discover_tests(${target}
    TEST_FILTER "-Heavy*"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${target}
    TEST_FILTER "Heavy*"
    TEST_LIST ${target}_HEAVY_TESTS
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS heavy
    DISCOVERY_TIMEOUT 60)
endfunction()

# velmarok_existing_libraries(<out>): the library folders that exist, most dependent
# first: what a program links.
function(velmarok_existing_libraries out)
  set(libs)
  foreach(folder IN LISTS VELMAROK_FOLDERS)
    if(TARGET ${folder})
      list(PREPEND libs ${folder})
    endif()
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# A folder that gains its CMakeLists.txt is picked up by the next build.
file(GLOB VELMAROK_FOLDER_LISTS CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*/CMakeLists.txt ${PROJECT_SOURCE_DIR}/tests/*/CMakeLists.txt)
