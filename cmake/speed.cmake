# The `speed-tools` target: what tools/speed/compare.sh runs.

pkg_check_modules(BARE_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
add_executable(baseline tools/speed/baseline.cpp)
target_link_libraries(baseline PRIVATE PkgConfig::BARE_SDL)

add_library(probe MODULE tools/speed/probe.cpp)
target_include_directories(probe PRIVATE ${BARE_SDL_INCLUDE_DIRS})

set(sheet ${PROJECT_SOURCE_DIR}/assets/art/burger_house/stations.svg)
add_custom_command(OUTPUT baseline.png DEPENDS ${sheet} VERBATIM
    COMMAND ${RSVG_CONVERT} ${sheet} --width 2048 --height 2048 --output baseline.png
    COMMENT "Drawing the baseline's atlas")

add_custom_target(speed-tools DEPENDS baseline.png)
add_dependencies(speed-tools baseline probe ladle-lane playtest)
