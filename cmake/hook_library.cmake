# A hook library: a DLL whose stdcall exports carry undecorated names, and an
# import library that binds callers to those names.
function(qb_hook_library name)
    add_library(${name} SHARED ${ARGN} ${CMAKE_CURRENT_SOURCE_DIR}/win32/${name}.def)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
    string(TOUPPER ${name} upper)
    target_compile_definitions(${name} PRIVATE ${upper}_BUILD)
    target_link_libraries(${name} PRIVATE qb_engine qb_options)
    target_link_options(${name} PRIVATE -Wl,--kill-at)
    set(implib ${CMAKE_CURRENT_BINARY_DIR}/lib${name}_names.a)
    add_custom_command(OUTPUT ${implib}
        COMMAND ${QB_DLLTOOL} -d ${CMAKE_CURRENT_SOURCE_DIR}/win32/${name}.def -l ${implib} -k
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/win32/${name}.def)
    add_custom_target(${name}_implib DEPENDS ${implib})
    add_library(${name}_import INTERFACE)
    add_dependencies(${name}_import ${name}_implib ${name})
    target_link_libraries(${name}_import INTERFACE ${implib})
endfunction()
