# Restaurants that are downloaded. What belongs to one is gathered in a folder of its own, and the
# game gets only the archive of that folder: assets/bundles/<name>.zip.

set(bundles shawarma_court)
set(bundle_contents ${PROJECT_BINARY_DIR}/bundle-contents)

# ladle_home_of(NAME VARIABLE): the folder into which the asset of that name is built.
function(ladle_home_of name variable)
    set(${variable} ${runtime_assets} PARENT_SCOPE)
    foreach(bundle ${bundles})
        string(REPLACE "_" "-" track ${bundle})
        if(name MATCHES "^((atlases|scenes|tables)/${bundle}\\.json|audio/music/${track}\\.ogg)$")
            set(${variable} ${bundle_contents}/${bundle} PARENT_SCOPE)
            # A copy from before it was bundled would hide a bundle that does not load.
            file(REMOVE ${runtime_assets}/${name})
        endif()
    endforeach()
endfunction()

# ladle_pack_bundles(FILES...): the `bundles` target, from all that is built for them.
function(ladle_pack_bundles)
    add_executable(packer tools/packer/main.cpp)
    target_link_libraries(packer PRIVATE ladle_engine)
    set(folder ${runtime_assets}/bundles)
    list(TRANSFORM bundles PREPEND ${bundle_contents}/ OUTPUT_VARIABLE sources)
    list(TRANSFORM bundles REPLACE ".+" "${folder}/\\0.zip" OUTPUT_VARIABLE archives)
    add_custom_command(OUTPUT ${folder}/manifest.json ${archives} DEPENDS packer ${ARGN} VERBATIM
        COMMAND packer ${folder} ${sources}
        COMMENT "Packing the bundles")
    add_custom_target(bundles DEPENDS ${folder}/manifest.json)
endfunction()
