# The headers that nearly every source file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/generated/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(trellis_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A library of every source file under `folder` but a main.cpp.
# USES names the layers below it, PRIVATE the outside
# libraries that its headers do not expose.
function(trellis_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE")
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/generated/precompiled.cpp)
    trellis_sources(${name} ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# One line of the list of games. The folder defines `GameEntry trellis::<space>::Entry()`.
function(trellis_game id category space folder)
    cmake_parse_arguments(PARSE_ARGV 4 arg "" "" "USES")
    if(TRELLIS_GAMES AND NOT id IN_LIST TRELLIS_GAMES)
        return()
    endif()
    file(GLOB present CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/games/${folder}/*.cpp)
    if(NOT present)
        return()
    endif()
    trellis_library(game_${id} games/${folder} USES frame ${arg_USES})
    target_link_libraries(games INTERFACE game_${id})
    set_property(GLOBAL APPEND PROPERTY TRELLIS_GAME_IDS ${id})
    set_property(GLOBAL APPEND PROPERTY TRELLIS_GAME_FOLDERS ${folder})
    set_property(GLOBAL APPEND_STRING PROPERTY TRELLIS_GAME_LINES
                 "TRELLIS_GAME(\"${id}\", ${category}, ${space})\n")
endfunction()
