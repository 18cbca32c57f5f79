# The program folder as it is installed: the four deliverables, keycode.ini,
# the default settings files and the sample panels.
set(QB_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
add_custom_target(dist ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QB_DIST_DIR}/panel
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quillboard> $<TARGET_FILE:qbdedit>
            $<TARGET_FILE:qbddll> $<TARGET_FILE:qbedll> ${QB_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/keycode.ini
            ${PROJECT_SOURCE_DIR}/data/qbdconf.ini ${PROJECT_SOURCE_DIR}/data/qbd.ini ${QB_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data/panel ${QB_DIST_DIR}/panel
    DEPENDS quillboard qbdedit qbddll qbedll
    COMMENT "Assembling the program folder in ${QB_DIST_DIR}")
