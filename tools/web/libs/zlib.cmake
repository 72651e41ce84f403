# zlib: inflate (tile layers) and crc32 (the preference file's checksum) are all the game uses.
# Its own CMake step does not run under emscripten; the sources compile directly.
add_library(weblib_zlib STATIC
  ${src}/adler32.c ${src}/crc32.c ${src}/inflate.c ${src}/inffast.c ${src}/inftrees.c ${src}/zutil.c)
target_include_directories(weblib_zlib PUBLIC ${src})
set_target_properties(weblib_zlib PROPERTIES OUTPUT_NAME z)
install(TARGETS weblib_zlib ARCHIVE DESTINATION ${prefix}/lib)
install(FILES ${src}/zlib.h ${src}/zconf.h DESTINATION ${prefix}/include)
