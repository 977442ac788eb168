# Targets are made from folders, so a new file needs no edit here.

# ladle_library(NAME FOLDER LIBRARIES...): all of a folder's sources but its main.cpp.
function(ladle_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# ladle_program(NAME FOLDER LIBRARIES...): a folder's main.cpp, with the assets beside it.
function(ladle_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} assets)
endfunction()
