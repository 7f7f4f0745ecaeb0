# `cmake --install` puts the game beside its data in one folder, where the game looks for it, and
# links the program into the binaries' folder, so that it starts from any directory. A desktop
# entry and the icons, where the desktop's menus look for them, list the game among the others.

include(GNUInstallDirs)
set(gameDir ${CMAKE_INSTALL_LIBEXECDIR}/hvzgame)
install(TARGETS hvzgame DESTINATION ${gameDir})
# A game that runs from the build meanwhile may be writing a compiled shader: its draft, renamed
# into place at once, is none of the install's.
install(DIRECTORY ${HVZ_RUN_DIR}/data ${HVZ_RUN_DIR}/fix ${HVZ_RUN_DIR}/shader
                  ${HVZ_RUN_DIR}/extraShader
        DESTINATION ${gameDir}
        PATTERN "*.asm_gl.*" EXCLUDE)
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
         \"\${CMAKE_INSTALL_PREFIX}/${gameDir}/hvzgame\")
    message(STATUS \"Linking: \${bin}/hvzgame\")
    file(CREATE_LINK \"\${program}\" \"\${bin}/hvzgame\" SYMBOLIC)
    # The game's mark that it runs installed: it then keeps what it compiles in the user's cache.
    file(TOUCH \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${gameDir}/installed\")
")
install(FILES ${PROJECT_SOURCE_DIR}/cmake/hvzgame.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
