# Fails on an include against the direction of the layers: an object compiled from a folder of src/ may have
# read only headers of its own folder and of the folders below it. What it read is what the compiler wrote
# down for it (its dependency file, kept by Ninja: `ninja -t deps`), so an include through a macro, a
# relative path or another header counts as much as a plain one.
# Run as `cmake -DSOURCE_DIR=<src> -DBUILD_DIR=<build> -DNINJA=<ninja> -P QuorvexCheckLayers.cmake` after a
# build (the CTest test `layers`).
cmake_minimum_required(VERSION 3.25)

# One entry a height; folders joined by "," stand side by side, and neither reads the other.
set(layers texts base draws filters luck,forecast setups session ui,cli)
foreach(required SOURCE_DIR BUILD_DIR NINJA)
    if(NOT ${required})
        message(FATAL_ERROR "${required} is not set")
    endif()
endforeach()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE)

function(layer_index folder result)
    set(height 0)
    foreach(entry IN LISTS layers)
        string(REPLACE "," ";" folders "${entry}")
        if(folder IN_LIST folders)
            set(${result} ${height} PARENT_SCOPE)
            return()
        endif()
        math(EXPR height "${height} + 1")
    endforeach()
    set(${result} -1 PARENT_SCOPE)
endfunction()

execute_process(COMMAND "${NINJA}" -C "${BUILD_DIR}" -t deps OUTPUT_VARIABLE deps RESULT_VARIABLE failed
                ERROR_VARIABLE ninja_error)
if(failed)
    message(FATAL_ERROR "ninja -t deps failed: ${ninja_error}")
endif()
string(REPLACE "\n" ";" lines "${deps}")

set(violations "")
set(objects 0)
set(folder "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*): #deps")
        # An object of ours: src/CMakeFiles/<target>.dir/<folder>/<file>.o; tests, fuzzers and benchmarks are
        # not layers.
        set(object "${CMAKE_MATCH_1}")
        set(folder "")
        if(object MATCHES "^src/CMakeFiles/[^/]+\\.dir/([^/]+)/")
            set(folder "${CMAKE_MATCH_1}")
        endif()
        if(folder MATCHES "_autogen$")
            set(folder "") # Qt's generated code
        elseif(folder)
            layer_index("${folder}" own)
            if(own EQUAL -1)
                string(APPEND violations "\n  ${object}: the folder ${folder} is no layer")
                set(folder "")
            else()
                math(EXPR objects "${objects} + 1")
            endif()
        endif()
    elseif(folder AND line MATCHES "^    (.+)$")
        get_filename_component(header "${CMAKE_MATCH_1}" ABSOLUTE BASE_DIR "${BUILD_DIR}")
        if(header MATCHES "^${SOURCE_DIR}/([^/]+)/")
            set(target "${CMAKE_MATCH_1}")
            layer_index("${target}" other)
            if(other GREATER own OR (other EQUAL own AND NOT target STREQUAL folder) OR other EQUAL -1)
                file(RELATIVE_PATH shown "${SOURCE_DIR}" "${header}")
                string(APPEND violations "\n  ${object} (${folder}) reads ${shown}")
            endif()
        endif()
    endif()
endforeach()

if(objects EQUAL 0)
    message(FATAL_ERROR "no object of src/ in ${BUILD_DIR}'s dependency log: build before the test")
endif()
if(violations)
    message(FATAL_ERROR "headers read against the layers (${layers}):${violations}")
endif()
message(STATUS "layers: ${objects} objects read only headers of their own folder and the folders below it")
