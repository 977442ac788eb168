# The game finds its assets from where it stands, so the prefix can be chosen, and moved, freely.

install(TARGETS ladle-lane DESTINATION bin)
# The bundles go with them, so that every level plays with no network.
install(DIRECTORY ${runtime_assets}/ DESTINATION share/ladle-lane)
install(FILES packaging/ladle-lane.desktop DESTINATION share/applications)
install(FILES packaging/ladle-lane.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION share/doc/ladle-lane)
