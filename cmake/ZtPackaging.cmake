# The console's Debian package, made in the build folder with `cpack -G DEB` (scripts/package.sh).
# It is also what the console's self-update installs on this desktop, so the path the package
# puts the program at is one fact here: the update area compares the running program with it.
include(GNUInstallDirs)
# `cpack` installs what is built; the console is built first instead of every test and tool.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(ZT_PACKAGE_NAME zorvel-travik)
set(ZT_PACKAGE_PREFIX /usr)
set(ZT_INSTALLED_PROGRAM ${ZT_PACKAGE_PREFIX}/${CMAKE_INSTALL_BINDIR}/${ZT_PACKAGE_NAME})

# zt_package_console(target)
# Installs the console's program, its desktop entry and its icon; its drawings and sounds are
# compiled into the program. Nothing else of the build (tests, tools, libraries) is installed.
function(zt_package_console target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set(entry ${PROJECT_BINARY_DIR}/packaging/${ZT_PACKAGE_NAME}.desktop)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${ZT_PACKAGE_NAME}.desktop.in ${entry} @ONLY)
    install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/images/tray_icon.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
            RENAME ${ZT_PACKAGE_NAME}.png)
endfunction()

set(CPACK_PACKAGE_NAME ${ZT_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvel")
set(CPACK_PACKAGE_CONTACT "Zorvel Travik desktop team <desktop@zorvel-travik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Operator's console of the Zorvel Travik alarm monitoring")
set(CPACK_PACKAGING_INSTALL_PREFIX ${ZT_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The runtime packages come from the libraries the program really links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads or calls without linking it: the prompt of the self-update, the secret
# service for the sign-in, and the decoder of the alarm sounds.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec, gnome-keyring, gstreamer1.0-plugins-good")
include(CPack)
