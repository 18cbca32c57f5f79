# Copies every file below FROM to the same place below TO where TO has no such
# file yet, and names each one copied.
# Usage: cmake -DFROM=DIR -DTO=DIR -P copy_missing.cmake
file(GLOB_RECURSE shipped RELATIVE ${FROM} ${FROM}/*)
foreach(name IN LISTS shipped)
    if(NOT EXISTS ${TO}/${name})
        get_filename_component(folder ${TO}/${name} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(COPY_FILE ${FROM}/${name} ${TO}/${name})
        message("shipped ${name} copied")
    endif()
endforeach()
