# qn_add_layer(<name> [DEPENDS <targets>...])
# One static library qn_<name> of every source file in the calling folder.
# Its headers are reached by file name from the layers that link it.
function(qn_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(qn_${name} STATIC ${sources})
  target_include_directories(qn_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(qn_${name} PUBLIC ${ARG_DEPENDS})
endfunction()
