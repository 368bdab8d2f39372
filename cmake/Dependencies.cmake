# Third-party libraries, all from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(glesv2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(luajit REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(protobuf REQUIRED IMPORTED_TARGET protobuf)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
find_package(draco CONFIG REQUIRED)
find_package(meshoptimizer CONFIG REQUIRED)

# libcurl is opened when the first transfer starts, so that a game that never transfers does not load it and
# the libraries it brings: the programs take its headers alone.
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers SYSTEM INTERFACE ${curl_INCLUDE_DIRS})
# SDL likewise, when the first window or sound device opens: a headless game loads none of the window
# system's and the sound server's libraries.
add_library(sdl_headers INTERFACE)
target_include_directories(sdl_headers SYSTEM INTERFACE ${sdl_INCLUDE_DIRS})
# libzip too, when the first archive is read or written.
add_library(zip_headers INTERFACE)
target_include_directories(zip_headers SYSTEM INTERFACE ${zip_INCLUDE_DIRS})
# meshoptimizer too, when the first model compressed by it is read.
add_library(meshopt_headers INTERFACE)
target_include_directories(meshopt_headers SYSTEM INTERFACE
    $<TARGET_PROPERTY:meshoptimizer::meshoptimizer,INTERFACE_INCLUDE_DIRECTORIES>)
# fmt has no archive in Debian: its compiled part is built from its headers into engine/base.
add_library(fmt_headers INTERFACE)
target_include_directories(fmt_headers SYSTEM INTERFACE ${fmt_INCLUDE_DIRS})

# re2 asks for an older language level than ours, and SDL for a macro that would void the precompiled header.
set_property(TARGET PkgConfig::re2 PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")

# Where Debian ships a library's static archive, the program links that: the loader then neither maps nor
# relocates the library at start, and the linker takes only the members that the program calls. A shared
# build keeps the shared forms, since those archives are not position-independent.
function(zorb_link_archives target)
    set(archives)
    foreach(name IN LISTS ARGN)
        find_library(ZORB_ARCHIVE_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
        list(APPEND archives ${ZORB_ARCHIVE_${name}})
    endforeach()
    set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES ${archives} Threads::Threads m ${CMAKE_DL_LIBS})
    set_property(TARGET ${target} PROPERTY INTERFACE_LINK_OPTIONS "")
endfunction()
if(NOT ZORB_SHARED_LIBRARIES)
    zorb_link_archives(PkgConfig::protobuf protobuf z)
    zorb_link_archives(PkgConfig::re2 re2)
    zorb_link_archives(PkgConfig::pugixml pugixml)
    zorb_link_archives(PkgConfig::freetype freetype png16 brotlidec brotlicommon z)
    zorb_link_archives(PkgConfig::luajit luajit-5.1)
    zorb_link_archives(PkgConfig::zlib z)
    zorb_link_archives(PkgConfig::openssl ssl crypto)
    zorb_link_archives(PkgConfig::stb stb)
    zorb_link_archives(PkgConfig::imgui imgui stb)
    set(DRACO_LIBRARY draco::draco_static)
else()
    set(DRACO_LIBRARY draco::draco)
endif()

# The modules' own pkg-config files would pull in plain Lua 5.1 beside LuaJIT. Their archives are not
# position-independent, so a shared build takes their shared forms, which leave Lua's names to LuaJIT.
if(ZORB_SHARED_LIBRARIES)
    set(LUA_MODULES liblua5.1-cjson.so liblua5.1-lpeg.so liblua5.1-socket.so liblua5.1-mime.so)
else()
    set(LUA_MODULES liblua5.1-cjson.a liblua5.1-lpeg.a liblua5.1-socket.a liblua5.1-mime.a)
endif()
