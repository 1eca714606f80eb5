# Build helpers shared by every module, test, benchmark and fuzz target.

# Warnings for our own code. Third-party headers come in as system includes and stay quiet.
function(gc_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(GC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# gc_module(<name> DIR <folder> [EXCLUDE <sub-folder>...] [LIBS <library>...])
# One static library per folder, made of every .cpp/.c below it (minus the excluded
# sub-folders, which are modules of their own). All modules are linked whole into the
# shared library `gamecore`. Includes are written from the project root:
#   #include "framework/scene/GameScene.h"
function(gc_module name)
  cmake_parse_arguments(M "" "DIR" "EXCLUDE;LIBS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${M_DIR})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  foreach(ex IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${ex}/")
  endforeach()
  # Java stand-ins and other non-C++ sources live beside the code but are not part of it.
  list(FILTER srcs EXCLUDE REGEX "/java/")
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_LIBS})
  gc_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY GC_MODULES ${name})
  set_property(GLOBAL APPEND PROPERTY GC_MODULE_LIBS ${M_LIBS})
endfunction()
