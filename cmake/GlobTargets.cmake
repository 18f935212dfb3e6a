# Targets whose sources are every .cpp below the given folders, so that adding a
# file to a folder needs no edit here.
function(ve_glob_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(NOT sources)
    # Nothing built yet in these folders: keep the target linkable.
    file(WRITE ${CMAKE_BINARY_DIR}/${name}_empty.cpp "// no sources yet\n")
    target_sources(${name} PRIVATE ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
  endif()
endfunction()
