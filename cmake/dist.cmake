# The program folder as it is installed: the four deliverables, release builds
# without symbols (the tests run these same files), and the shipped
# keycode.ini, settings files and sample panels, copied only where the folder
# has none yet, since the tool saves its settings there and the user edits
# the panels.
set(QB_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(QB_DELIVERABLES quillboard qbdedit qbddll qbedll)
# No link time in the files either, so that one commit always builds the same
# bytes.
foreach(deliverable IN LISTS QB_DELIVERABLES)
    target_link_options(${deliverable} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s> -Wl,--no-insert-timestamp)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/version_resource.cmake)
qb_version_resource(quillboard "Quillboard ペン操作用ボタンパネル")
qb_version_resource(qbdedit "Quillboard パネルエディタ")
qb_version_resource(qbddll "Quillboard キー変換フックライブラリ")
qb_version_resource(qbedll "Quillboard エディタ用キー入力ライブラリ")
add_custom_target(dist ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QB_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:quillboard> $<TARGET_FILE:qbdedit>
            $<TARGET_FILE:qbddll> $<TARGET_FILE:qbedll> ${QB_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/data -DTO=${QB_DIST_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/copy_missing.cmake
    DEPENDS ${QB_DELIVERABLES}
    COMMENT "Assembling the program folder in ${QB_DIST_DIR}")
