# The program folder as it is installed: the four deliverables, release builds
# without symbols (the tests run these same files), and the shipped
# keycode.ini, settings files and sample panels, copied only where the folder
# has none yet, since the tool saves its settings there and the user edits
# the panels.
set(QB_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(QB_DELIVERABLES quillboard qbdedit qbddll qbedll)
foreach(deliverable IN LISTS QB_DELIVERABLES)
    target_link_options(${deliverable} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
endforeach()
add_custom_target(dist ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QB_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:quillboard> $<TARGET_FILE:qbdedit>
            $<TARGET_FILE:qbddll> $<TARGET_FILE:qbedll> ${QB_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/data -DTO=${QB_DIST_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/copy_missing.cmake
    DEPENDS ${QB_DELIVERABLES}
    COMMENT "Assembling the program folder in ${QB_DIST_DIR}")
