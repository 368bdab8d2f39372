# Language level, warnings, sanitizers and the tools that keep builds quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# -Wrestrict misfires on std::string concatenation in g++ 12.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED _GLIBCXX_ASSERTIONS)
include_directories(${PROJECT_SOURCE_DIR}/src)

set(ZORB_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
# A sanitized program is many times its plain size, and every test program holds nearly the whole system: as
# static libraries the sanitizer builds would need tens of gigabytes. As shared libraries they hold one copy.
option(ZORB_SHARED_LIBRARIES "Build the floors as shared libraries" OFF)
if(ZORB_SHARED_LIBRARIES)
    # Everything, programs too, is compiled alike so that all targets can share the precompiled header.
    add_compile_options(-fPIC)
endif()
if(ZORB_SANITIZERS)
    add_compile_options(-fsanitize=${ZORB_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZORB_SANITIZERS})
    # The thread sanitizer does not model Asio's fences, and g++ warns of that in every file that includes it.
    if(ZORB_SANITIZERS MATCHES "thread")
        add_compile_options(-Wno-tsan)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    # Without separate code pages this mold can start the read-only-after-relocation range inside a gap that
    # is not mapped, and the loader then refuses the program.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-code)
endif()

# Paths are made relative, so that all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
