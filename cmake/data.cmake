# The target `data` fills the folder data/ beside the programs:
#   data/icons.txt           -> sprites/icons/<name>.png for each line
#   data/svg/<path>.svg      -> sprites/<path>.png
#   data/sounds/<path>.notes -> sounds/<path>.wav
#   any other file           -> a copy
# and with the fonts and pose models, which come from packages.
set(dataSource ${PROJECT_SOURCE_DIR}/data)
set(dataFolder ${PROJECT_BINARY_DIR}/data)
set(bake ${PROJECT_SOURCE_DIR}/tools/bake/bake)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The command gets the output's full path as its last argument.
function(trellis_data_file output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
    add_custom_command(OUTPUT ${dataFolder}/${output}
        COMMAND ${arg_COMMAND} ${dataFolder}/${output}
        DEPENDS ${arg_DEPENDS}
        COMMENT "Baking ${output}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY TRELLIS_DATA_FILES ${dataFolder}/${output})
endfunction()

function(trellis_package_file output package file)
    trellis_data_file(${output} COMMAND ${bake} take ${package} ${file} DEPENDS ${bake})
endfunction()

# The program checks each model against the same list when it loads it.
set(modelPins ${dataSource}/models/pins.sha256)
function(trellis_model_file output package file)
    trellis_data_file(${output} COMMAND ${bake} model ${package} ${file} ${modelPins} DEPENDS ${bake} ${modelPins})
endfunction()

function(trellis_icons list)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    file(STRINGS ${list} names REGEX "^[^#]")
    list(TRANSFORM names STRIP)
    list(REMOVE_DUPLICATES names)
    foreach(name IN ITEMS ${names})
        trellis_data_file(sprites/icons/${name}.png COMMAND ${bake} icon ${name} DEPENDS ${bake})
    endforeach()
endfunction()

function(trellis_own_files)
    get_property(bakerVersion GLOBAL PROPERTY TRELLIS_BAKER_VERSION)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dataSource} ${dataSource}/*)
    foreach(file IN LISTS files)
        set(source ${dataSource}/${file})
        if(file STREQUAL "icons.txt")
            trellis_icons(${source})
        elseif(file MATCHES "^svg/(.+)\\.svg$")
            trellis_data_file(sprites/${CMAKE_MATCH_1}.png DEPENDS ${source}
                COMMAND ${RSVG_CONVERT} ${source} --output)
        elseif(file MATCHES "^sounds/(.+)\\.notes$")
            trellis_data_file(sounds/${CMAKE_MATCH_1}.wav DEPENDS ${source} bake_notes
                COMMAND ${bake} sound $<TARGET_FILE:bake_notes> ${bakerVersion} ${source})
        else()
            trellis_data_file(${file} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source})
        endif()
    endforeach()
endfunction()

# A picture or sound whose source is gone must not keep working here while a clean build lacks it.
function(trellis_remove_stale_data wanted)
    file(GLOB_RECURSE stale ${dataFolder}/sprites/* ${dataFolder}/sounds/*)
    list(REMOVE_ITEM stale ${wanted})
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()

function(trellis_programs_need_data directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" AND NOT target MATCHES "^(bake_notes|settings_store_fuzz)$")
            add_dependencies(${target} data)
        endif()
    endforeach()
    get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        trellis_programs_need_data(${child})
    endforeach()
endfunction()

trellis_package_file(fonts/latin.ttf latin 800ExtraBold/BalooBhaijaan2_800ExtraBold.ttf)
trellis_package_file(fonts/latin_medium.ttf latin 500Medium/BalooBhaijaan2_500Medium.ttf)
trellis_package_file(fonts/persian.ttf persian fonts/ttf/Vazirmatn-ExtraBold.ttf)
trellis_package_file(fonts/persian_medium.ttf persian fonts/ttf/Vazirmatn-Medium.ttf)
trellis_model_file(models/pose_detection.bytes pose pose_solution_packed_assets.data)
foreach(size lite full heavy)
    trellis_model_file(models/pose_landmark_${size}.bytes pose pose_landmark_${size}.tflite)
endforeach()
trellis_own_files()

get_property(dataFiles GLOBAL PROPERTY TRELLIS_DATA_FILES)
trellis_remove_stale_data("${dataFiles}")
add_custom_target(data ALL DEPENDS ${dataFiles})
trellis_programs_need_data(${PROJECT_SOURCE_DIR})
