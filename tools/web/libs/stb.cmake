# stb: the TrueType reader behind the text textures and, with the rectangle packer, the
# immediate-mode GUI's font atlas, and the Ogg Vorbis decoder behind the sound, as the desktop build
# takes them from Debian's libstb. Its headers are found both bare and under stb/; the Vorbis one
# is its source file, as Debian installs it.
set(stb_headers ${src}/stb_truetype.h ${src}/stb_rect_pack.h)
set(stb_include ${CMAKE_CURRENT_BINARY_DIR}/stb-include)
file(COPY ${stb_headers} DESTINATION ${stb_include}/stb)
configure_file(${src}/stb_vorbis.c ${stb_include}/stb_vorbis.h COPYONLY)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/stb_impl.c
  "#define STB_TRUETYPE_IMPLEMENTATION\n#define STB_RECT_PACK_IMPLEMENTATION\n"
  "#include <stb_rect_pack.h>\n#include <stb_truetype.h>\n")
add_library(weblib_stb STATIC ${CMAKE_CURRENT_BINARY_DIR}/stb_impl.c ${src}/stb_vorbis.c)
target_include_directories(weblib_stb PUBLIC ${src} ${stb_include})
set_target_properties(weblib_stb PROPERTIES OUTPUT_NAME stb)
install(TARGETS weblib_stb ARCHIVE DESTINATION ${prefix}/lib)
install(FILES ${stb_headers} ${stb_include}/stb_vorbis.h DESTINATION ${prefix}/include)
install(FILES ${stb_headers} ${stb_include}/stb_vorbis.h DESTINATION ${prefix}/include/stb)
