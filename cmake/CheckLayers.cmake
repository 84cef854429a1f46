# Fails when a source file includes a header of a layer above its own.
# Run as: cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake
# The order, lowest first, is the one docs/architecture.md explains.
set(LAYERS platform project playback media presentation evening options editor app)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(violations "")
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" own_layer ${source})
    list(FIND LAYERS ${own_layer} own_rank)
    if(own_rank EQUAL -1)
        string(APPEND violations "\n  src/${source}: folder '${own_layer}' is in no layer")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^/\"]+)/.*$" "\\1" included_layer "${line}")
        list(FIND LAYERS ${included_layer} included_rank)
        if(included_rank GREATER own_rank)
            string(STRIP "${line}" line)
            string(APPEND violations "\n  src/${source}: ${line}  (${own_layer} may not include ${included_layer})")
        endif()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes that point up a layer:${violations}")
endif()
