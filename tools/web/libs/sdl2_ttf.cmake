# SDL2_ttf on our FreeType, without HarfBuzz shaping (the game's texts are Latin).
add_library(weblib_sdl2_ttf STATIC ${src}/SDL_ttf.c)
target_include_directories(weblib_sdl2_ttf PUBLIC ${src})
target_compile_definitions(weblib_sdl2_ttf PRIVATE TTF_USE_HARFBUZZ=0)
set_target_properties(weblib_sdl2_ttf PROPERTIES OUTPUT_NAME SDL2_ttf)
install(TARGETS weblib_sdl2_ttf ARCHIVE DESTINATION ${prefix}/lib)
install(FILES ${src}/SDL_ttf.h DESTINATION ${prefix}/include/SDL2)
