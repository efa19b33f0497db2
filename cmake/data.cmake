# The programs find their data beside themselves: "assets" and "config".

set(POMARI_DATA_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where assets are built; several builds can share one place")

add_custom_target(pomari-assets ALL
    COMMAND Python3::Interpreter -B -m assetbuild ${CMAKE_SOURCE_DIR}/assets ${POMARI_DATA_DIR}/assets ${CMAKE_SOURCE_DIR}/src
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tools
    COMMENT "Building assets")

if(NOT POMARI_DATA_DIR STREQUAL CMAKE_BINARY_DIR)
    file(CREATE_LINK ${POMARI_DATA_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
endif()
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/config ${CMAKE_BINARY_DIR}/config SYMBOLIC)
