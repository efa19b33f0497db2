find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 libpng libjpeg SDL2_mixer epoxy freetype2)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(NetAndStorage REQUIRED IMPORTED_TARGET libcurl libsecret-1 libzip)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

# The archive, because the shared library does not export the switch for its verifier.
pkg_check_modules(MonoHeaders REQUIRED monosgen-2)
find_library(MONO_ARCHIVE libmonosgen-2.0.a HINTS ${MonoHeaders_LIBRARY_DIRS} REQUIRED)
find_program(MCS mcs REQUIRED)
add_library(Mono INTERFACE IMPORTED)
target_include_directories(Mono INTERFACE ${MonoHeaders_INCLUDE_DIRS})
target_link_libraries(Mono INTERFACE ${MONO_ARCHIVE} m z)
