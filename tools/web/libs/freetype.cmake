# FreeType with only what the game's TrueType font needs (freetype/ftmodule.h lists the modules).
# No compressed fonts, so no zlib inside it.
add_library(weblib_freetype STATIC
  ${src}/src/base/ftbase.c ${src}/src/base/ftinit.c ${src}/src/base/ftsystem.c ${src}/src/base/ftdebug.c
  ${src}/src/base/ftbitmap.c ${src}/src/base/ftglyph.c ${src}/src/base/ftstroke.c ${src}/src/base/ftsynth.c
  ${src}/src/base/ftbbox.c ${src}/src/base/ftmm.c
  ${src}/src/autofit/autofit.c ${src}/src/truetype/truetype.c ${src}/src/sfnt/sfnt.c
  ${src}/src/psnames/psnames.c ${src}/src/smooth/smooth.c ${src}/src/raster/raster.c)
target_include_directories(weblib_freetype PUBLIC ${src}/include)
target_compile_definitions(weblib_freetype PRIVATE FT2_BUILD_LIBRARY
  "FT_CONFIG_MODULES_H=<${CMAKE_CURRENT_LIST_DIR}/freetype/ftmodule.h>"
  "FT_CONFIG_OPTIONS_H=<${CMAKE_CURRENT_LIST_DIR}/freetype/ftoption.h>")
set_target_properties(weblib_freetype PROPERTIES OUTPUT_NAME freetype)
install(TARGETS weblib_freetype ARCHIVE DESTINATION ${prefix}/lib)
install(DIRECTORY ${src}/include/ DESTINATION ${prefix}/include)
