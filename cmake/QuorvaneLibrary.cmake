# Every library of the project is the code of one folder. Its headers are
# reachable only as "<folder>/<name>.h" through an include folder of its own in
# the build tree, which holds that folder's headers and nothing else; a library
# sees the headers of the libraries it links and no others, so an include that
# goes the wrong way between layers does not compile.

# Gives TARGET the headers of FOLDER (relative to the project root) as
# "<FOLDER>/<name>.h", PUBLIC or PRIVATE (the default) as SCOPE says.
function(quorvane_expose_headers target folder)
  set(scope PUBLIC)
  if(ARGC GREATER 2)
    set(scope ${ARGV2})
  endif()
  set(include_root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${include_root}/${folder})
  file(MAKE_DIRECTORY ${include_root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${include_root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${include_root})
endfunction()

# quorvane_library(NAME FOLDER folder SOURCES file... [LINKS target...]
#                  [PRIVATE_LINKS target...])
# A static library of the named sources of FOLDER, exposing FOLDER's headers.
function(quorvane_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;LINKS;PRIVATE_LINKS")
  list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/${arg_FOLDER}/)
  add_library(${name} STATIC ${arg_SOURCES})
  quorvane_expose_headers(${name} ${arg_FOLDER})
  target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
endfunction()

# quorvane_program(NAME FOLDER folder SOURCES file... [LINKS target...])
# An executable of the named sources of FOLDER, which may include FOLDER's own
# headers and those of the libraries it links.
function(quorvane_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;LINKS")
  list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/${arg_FOLDER}/)
  add_executable(${name} ${arg_SOURCES})
  quorvane_expose_headers(${name} ${arg_FOLDER} PRIVATE)
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()
