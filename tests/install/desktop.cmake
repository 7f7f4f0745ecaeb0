# Installs the game under ${PREFIX} from the build in ${BUILD} and checks what a desktop needs.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the install failed with ${status}:\n${errors}")
endif()

foreach(file bin/hvzgame libexec/hvzgame/hvzgame libexec/hvzgame/data
             share/applications/hvzgame.desktop)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "${file} was not installed")
    endif()
endforeach()

# The entry names the program and the icon as they are installed.
set(entry ${PREFIX}/share/applications/hvzgame.desktop)
file(STRINGS ${entry} lines)
foreach(wanted "Exec=hvzgame" "Icon=hvzgame" "StartupWMClass=hvzgame" "Type=Application")
    if(NOT wanted IN_LIST lines)
        message(FATAL_ERROR "${entry} lacks the line ${wanted}")
    endif()
endforeach()
find_program(validate desktop-file-validate)
if(NOT validate)
    message(FATAL_ERROR "desktop-file-validate is missing: scripts/install-packages test")
endif()
execute_process(COMMAND ${validate} ${entry} OUTPUT_VARIABLE said ERROR_VARIABLE said
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry}:\n${said}")
endif()

# Each icon is a PNG file as large as its folder says: the width and height follow the signature
# and the header's length and name.
foreach(size 16 24 32 48 64 128 256)
    set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/hvzgame.png)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "there is no icon of ${size} pixels")
    endif()
    file(READ ${icon} signature LIMIT 8 HEX)
    file(READ ${icon} dimensions OFFSET 16 LIMIT 8 HEX)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" side ${side})
    string(LENGTH ${side} digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT 0 ${padding} zeros)
    string(TOLOWER "${zeros}${side}" side)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${side}${side}")
        message(FATAL_ERROR "${icon} is not a PNG image of ${size} x ${size}: ${dimensions}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
