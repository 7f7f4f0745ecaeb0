# `cmake --install` puts the game beside its data in one folder, where the game looks for it, and
# links the program into the binaries' folder, so that it starts from any directory.

include(GNUInstallDirs)
set(gameDir ${CMAKE_INSTALL_LIBEXECDIR}/hvzgame)
install(TARGETS hvzgame DESTINATION ${gameDir})
install(DIRECTORY ${HVZ_RUN_DIR}/data ${HVZ_RUN_DIR}/fix ${HVZ_RUN_DIR}/shader
                  ${HVZ_RUN_DIR}/extraShader
        DESTINATION ${gameDir})
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
         \"\${CMAKE_INSTALL_PREFIX}/${gameDir}/hvzgame\")
    message(STATUS \"Linking: \${bin}/hvzgame\")
    file(CREATE_LINK \"\${program}\" \"\${bin}/hvzgame\" SYMBOLIC)
")
