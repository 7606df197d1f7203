# Every dependency comes from Debian's packages (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
pkg_check_modules(LZMA REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(box2d REQUIRED)
# Debian builds cpp-httplib as a shared library: the demo's resource server and the HTTP tests link it.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Recast and Detour ship no package configuration on Debian: plain libraries under the system prefix.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation recast REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
find_library(DETOUR_TILE_CACHE_LIBRARY DetourTileCache REQUIRED)
add_library(orrin_recast INTERFACE)
target_include_directories(orrin_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(orrin_recast INTERFACE ${DETOUR_TILE_CACHE_LIBRARY} ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY}
                                             ${RECAST_LIBRARY})

# Glyph metrics for labels and carets, and video files decoded into render textures.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
# The command lines of orrin and orrin-tools; table documents parsed with simdjson.
find_package(CLI11 CONFIG REQUIRED)
pkg_check_modules(SIMDJSON REQUIRED IMPORTED_TARGET simdjson)

if(ORRIN_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
endif()
if(ORRIN_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()
