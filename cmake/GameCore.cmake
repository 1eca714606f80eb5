# Build helpers shared by every module, test, benchmark and fuzz target.

# Warnings for our own code. Third-party headers come in as system includes and stay quiet.
function(gc_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(GC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# gc_module(<name> DIR <folder> [EXCLUDE <sub-folder>...] [DEPS <module>...] [LIBS <library>...])
# One static library per folder, made of every .cpp/.c below it (minus the excluded
# sub-folders, which are modules of their own). DEPS names the modules it builds on (the
# layers below it, ../DESIGN.md section 1; tests/layers checks the names against the layer
# table), LIBS its third-party libraries; both are public, so a module brings what it needs.
# All modules are linked whole into the shared library `gamecore`. Includes are written from
# the project root:
#   #include "framework/scene/GameSceneBase.h"
function(gc_module name)
  cmake_parse_arguments(M "" "DIR" "EXCLUDE;DEPS;LIBS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${M_DIR})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  foreach(ex IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${ex}/")
  endforeach()
  # Java stand-ins and other non-C++ sources live beside the code but are not part of it.
  list(FILTER srcs EXCLUDE REGEX "/java/")
  if(NOT srcs)
    message(FATAL_ERROR "gc_module(${name}): no sources under ${M_DIR}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_LIBS})
  gc_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY GC_MODULES ${name})
  set_property(GLOBAL APPEND PROPERTY GC_MODULE_LIBS ${M_LIBS})
endfunction()
