# How a folder becomes a library or a program. Every .cpp file below the folder belongs to it.

# The standard, glm and fmt headers, compiled once for all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A folder's Main.cpp is the entry of a program, and stays out of the folder's library.
function(zorb_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# zorb_library(<folder> [ON <folders below>...] [WRAPS <third-party libraries>...])
# The library is named zorb_<last word of the folder>. A folder may include only what it stands ON.
function(zorb_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "ON;WRAPS")
    cmake_path(GET folder FILENAME name)
    if(ZORB_SHARED_LIBRARIES)
        add_library(zorb_${name} SHARED)
    else()
        add_library(zorb_${name} STATIC)
    endif()
    zorb_add_sources(zorb_${name} ${folder})
    if(NOT ZORB_SHARED_LIBRARIES)
        # Each function and object in a section of its own, so that the program's link can place what a start
        # runs together (cmake/StartLayout.ld) and drop what nothing reaches.
        target_compile_options(zorb_${name} PRIVATE -ffunction-sections -fdata-sections)
    endif()
    set_property(GLOBAL APPEND_STRING PROPERTY ZORB_FLOORS "${folder};${ARG_ON}\n")
    list(TRANSFORM ARG_ON PREPEND zorb_)
    target_link_libraries(zorb_${name} PUBLIC ${ARG_ON} PRIVATE ${ARG_WRAPS})
    if(ZORB_SHARED_LIBRARIES)
        # What a floor's headers expand to (fmt's templates, say) calls into what it wraps, as a static floor's
        # users link it too.
        list(TRANSFORM ARG_WRAPS REPLACE "(.+)" "$<LINK_ONLY:\\1>" OUTPUT_VARIABLE link_only)
        target_link_libraries(zorb_${name} INTERFACE ${link_only})
    endif()
endfunction()

# zorb_embed_folder(<target> <source> <folder>)
# Lists the folder's files for the source file, which includes the list named by ZORB_BUILT_IN_FILES and links
# each file in as it stands.
function(zorb_embed_folder target source folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    list(SORT files)
    set(lines)
    set(index 0)
    foreach(file IN LISTS files)
        if(file MATCHES "[\"\\\\\n]")
            message(FATAL_ERROR "${folder}/${file}: a built-in file's name cannot hold a quote or a backslash")
        endif()
        string(APPEND lines "ZORB_BUILT_IN(${index}, \"${file}\", \"${folder}/${file}\")\n")
        math(EXPR index "${index} + 1")
    endforeach()
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}.inc)
    file(CONFIGURE OUTPUT ${list} CONTENT "${lines}" @ONLY)
    list(TRANSFORM files PREPEND ${folder}/ OUTPUT_VARIABLE paths)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${paths};${list}" SKIP_PRECOMPILE_HEADERS ON
        COMPILE_DEFINITIONS ZORB_BUILT_IN_FILES="${list}")
endfunction()

# zorb_program(<name> <folder>)
# The program of the folder's Main.cpp, on the folder's library. It is written to the top of the build folder.
function(zorb_program name folder)
    cmake_path(GET folder FILENAME library)
    add_executable(${name} ${folder}/Main.cpp)
    target_link_libraries(${name} PRIVATE zorb_${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
