# Settings of the web build, included by the top-level CMakeLists.txt when the
# emscripten toolchain is in use.
#
# em++ must never see the host's /usr/include, so the header-only libraries
# the engine uses (glm, stb) are linked one by one into the build tree and
# GoogleTest is built from Debian's sources.

# No C++ exceptions in the web build (about 10 KB of gzip less than
# WebAssembly's own): everything it compiles, GoogleTest and the tests
# included, is built with -fno-exceptions. What outside input or the running
# system can make fail (the probe's queries, downloaded fonts, GL setup) is
# returned as a value; a programming error (Engine::Throw) logs its message
# and aborts, which the page shows as a stopped game; the shields around
# behaviours (Engine::LoggedCall) are plain calls, and tests that check a
# throw are left out (tests/support/NoExceptionsTesting.h). ON builds with
# WebAssembly's own exceptions instead (-fwasm-exceptions), as the native
# builds behave, to compare.
# (Named anew when the default became OFF, so no build folder keeps the old ON.)
option(GLIMMET_WEB_CXX_EXCEPTIONS "Throw and catch C++ exceptions in the web build" OFF)
if(GLIMMET_WEB_CXX_EXCEPTIONS)
  string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -fwasm-exceptions")
else()
  string(APPEND CMAKE_CXX_FLAGS " -fno-exceptions")
endif()
string(APPEND CMAKE_EXE_LINKER_FLAGS " -sALLOW_MEMORY_GROWTH=1")

# Size: the whole page must stay within its download budget, so the
# optimised builds are optimised for size (-Oz) across the whole program
# (link-time optimisation: bitcode objects, optimised and stripped together
# at the link), with emscripten's small allocator. Float-to-int conversions
# use WebAssembly's saturating instructions instead of range checks around
# each one (Safari 15, the first with WebGL2, Chrome 75, Firefox 65). The
# page's own settings are in engine/platform/CMakeLists.txt and
# web/CMakeLists.txt.
option(GLIMMET_WEB_LTO "Link-time optimisation of the optimised web builds" ON)
set(optimised $<CONFIG:MinSizeRel,Release>)
add_compile_options(-mnontrapping-fptoint $<${optimised}:-Oz>)
add_link_options(-mnontrapping-fptoint $<${optimised}:-Oz> -sMALLOC=emmalloc)
if(GLIMMET_WEB_LTO)
  add_compile_options($<${optimised}:-flto>)
  add_link_options($<${optimised}:-flto>)
endif()

set(GLIMMET_THIRD_PARTY_INCLUDE ${CMAKE_BINARY_DIR}/third_party/include)
file(MAKE_DIRECTORY ${GLIMMET_THIRD_PARTY_INCLUDE})

# glimmet_link_host_headers(<name> <host directory>): makes <host directory>
# visible to em++ as third_party/include/<name>.
function(glimmet_link_host_headers name hostDir)
  if(NOT IS_DIRECTORY ${hostDir})
    message(FATAL_ERROR "${hostDir} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK ${hostDir} ${GLIMMET_THIRD_PARTY_INCLUDE}/${name} SYMBOLIC)
endfunction()

glimmet_link_host_headers(glm /usr/include/glm)
glimmet_link_host_headers(stb /usr/include/stb)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${GLIMMET_THIRD_PARTY_INCLUDE})
add_library(stb::stb INTERFACE IMPORTED)
target_include_directories(stb::stb INTERFACE ${GLIMMET_THIRD_PARTY_INCLUDE}/stb)

# GoogleTest from source, presented to find_package(GTest) as if installed.
if(GLIMMET_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT GLIMMET_WEB_CXX_EXCEPTIONS)
    # GoogleTest's own build asks for exceptions; without them it catches nothing.
    foreach(lib gtest gtest_main gmock gmock_main)
      target_compile_options(${lib} PRIVATE -fno-exceptions)
    endforeach()
    # Every source that uses it: its checks of throws are not run.
    target_compile_options(gtest INTERFACE
      "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/NoExceptionsTesting.h")
  endif()
  set(configDir ${CMAKE_BINARY_DIR}/googletest-config)
  file(WRITE ${configDir}/GTestConfig.cmake [=[
# Written by web/cmake/Emscripten.cmake: the targets come from the source build.
foreach(lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()
]=])
  set(GTest_DIR ${configDir} CACHE PATH "GoogleTest built from source for the web" FORCE)
endif()
