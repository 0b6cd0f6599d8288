set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -fno-omit-frame-pointer")

# Designated initializers leave fields at their defaults on purpose.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports these inside its own library at -O2.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _GLIBCXX_ASSERTIONS)
add_link_options(-pthread)

if(TRELLIS_SANITIZERS)
    add_compile_options(-fsanitize=${TRELLIS_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${TRELLIS_SANITIZERS})
    if(TRELLIS_SANITIZERS MATCHES "thread")
        # Asio fences what its io_context's mutex already orders; GCC warns that the sanitizer cannot see
        # such fences.
        add_compile_options(-Wno-tsan)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
