# The `assets` target: everything the game reads as it runs, gathered beside the programs.

set(runtime_assets ${PROJECT_BINARY_DIR}/assets)
set(asset_outputs)
include(cmake/bundles.cmake)

function(ladle_copy_asset source name)
    ladle_home_of(${name} home)
    add_custom_command(OUTPUT ${home}/${name} DEPENDS ${source} VERBATIM
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${home}/${name}
        COMMENT "Copying ${name}")
    set(asset_outputs ${asset_outputs} ${home}/${name} PARENT_SCOPE)
endfunction()

# Art is baked, and of audio/ the game needs the sounds, not the recipes that made them.
file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(name ${names})
    if(name MATCHES "^art/" OR (name MATCHES "^audio/" AND NOT name MATCHES "\\.(ogg|json)$"))
        continue()
    endif()
    ladle_copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

# ladle_font(SCRIPT PACKAGE FILE): a face from a Debian package, and its licence.
macro(ladle_font script package file)
    if(NOT EXISTS /usr/share/fonts/${file})
        message(FATAL_ERROR "The font ${file} is missing: install ${package}, or run `make`.")
    endif()
    ladle_copy_asset(/usr/share/fonts/${file} fonts/${script}.ttf)
    ladle_copy_asset(/usr/share/doc/${package}/copyright fonts/${script}-licence.txt)
endmacro()

ladle_font(latin fonts-comfortaa truetype/comfortaa/Comfortaa-Bold.ttf)
ladle_font(cyrillic fonts-manrope truetype/manrope/Manrope-ExtraBold.ttf)
ladle_font(japanese fonts-mplus opentype/mplus/Mplus1-Bold.otf)
ladle_font(korean fonts-woowa-bm truetype/woowa-bm/BMJUA_ttf.ttf)
ladle_font(thai fonts-tlwg-waree-ttf truetype/tlwg/Waree-Bold.ttf)

# The baker runs in every build, so it is always optimised and never sanitized.
pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 libpng)
file(GLOB baker_sources CONFIGURE_DEPENDS tools/baker/*.cpp)
add_executable(baker ${baker_sources})
target_compile_options(baker PRIVATE -O2)
target_link_libraries(baker PRIVATE PkgConfig::BAKER fmt::fmt nlohmann_json::nlohmann_json)

# Each folder of assets/art is a group, baked again when one of its sheets changes.
file(GLOB groups CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/art assets/art/*)
foreach(group ${groups})
    file(GLOB sheets CONFIGURE_DEPENDS assets/art/${group}/*.svg)
    if(sheets)
        ladle_home_of(atlases/${group}.json home)
        set(atlas ${home}/atlases/${group}.json)
        add_custom_command(OUTPUT ${atlas} DEPENDS baker ${sheets} VERBATIM
            COMMAND baker ${home}/atlases ${group} ${sheets}
            COMMENT "Baking ${group}")
        list(APPEND asset_outputs ${atlas})
    endif()
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon ${PROJECT_SOURCE_DIR}/packaging/ladle-lane.svg)
add_custom_command(OUTPUT ${runtime_assets}/icon.png DEPENDS ${icon} VERBATIM
    COMMAND ${RSVG_CONVERT} ${icon} --output ${runtime_assets}/icon.png
    COMMENT "Drawing the window's icon")
list(APPEND asset_outputs ${runtime_assets}/icon.png)

set(bundled ${asset_outputs})
list(FILTER bundled INCLUDE REGEX "/bundle-contents/")
list(REMOVE_ITEM asset_outputs ${bundled})
ladle_pack_bundles(${bundled})

# The game checks at its start that everything in this list is there.
string(REPLACE "${runtime_assets}/" "" manifest "${asset_outputs}")
list(JOIN manifest "\",\n\"" manifest)
file(CONFIGURE OUTPUT manifest.json CONTENT "[\n\"@manifest@\"\n]\n" @ONLY)
ladle_copy_asset(${PROJECT_BINARY_DIR}/manifest.json manifest.json)

add_custom_target(assets ALL DEPENDS ${asset_outputs})
add_dependencies(assets bundles)
