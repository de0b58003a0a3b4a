# The name of the program's menu entry, its metainfo and its icon.
set(QUORVEL_APP_ID org.quorvel.Quorvel)

# The program's icon is drawn by hand as SVG; its bitmaps are rendered when the
# build is configured, and again whenever the drawing changes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(QUORVEL_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/${QUORVEL_APP_ID}.svg)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVEL_ICON_SVG})

# quorvel_icon_bitmap(SIZE OUTPUT): the icon as a SIZE x SIZE PNG file.
function(quorvel_icon_bitmap size output)
    get_filename_component(folder ${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    execute_process(
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${output} ${QUORVEL_ICON_SVG}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "rsvg-convert could not draw ${output}")
    endif()
endfunction()
