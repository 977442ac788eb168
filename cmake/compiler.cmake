# How everything is compiled. Linking `ladle_options` adds the include root and the sanitizers.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR
        "g++ cannot build Ladle Lane: version 12 miscompiles coroutines without a word (a "
        "temporary in a co_await is freed twice). Run `make`, which builds with clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# A table's row names only the columns in which it differs from the defaults.
add_compile_options(-Wall -Wextra -Wshadow -Wpedantic -Werror
    -Wno-missing-designated-field-initializers)
# libstdc++ 12's own std::stable_sort calls a function that it has deprecated.
add_compile_options(-Wno-deprecated-declarations)

add_library(ladle_options INTERFACE)
target_include_directories(ladle_options INTERFACE src)
if(LADLE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(ladle_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(ladle_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(ladle_options INTERFACE ${sanitizers})
endif()
