# Parsed once and shared by every target: these make up most of a file's compile time.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source under `folder` and the libraries named after it. A main.cpp belongs to a program.
function(qesta_fill_target target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC fmt::fmt glm::glm ${ARGN})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(qesta_library target folder)
  add_library(${target} STATIC)
  qesta_fill_target(${target} ${folder} ${ARGN})
endfunction()

# A program whose main() is in `folder`.
function(qesta_program target folder)
  add_executable(${target} ${folder}/main.cpp)
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
