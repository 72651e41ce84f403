# SDL2_image with its bundled loaders for what the game ships: PNG and JPEG through stb_image and
# SVG through nanosvg. The other formats' files compile to the "not supported" stubs that IMG.c's
# table links to. No PNG writing: screenshots are a desktop feature.
file(GLOB image_sources ${src}/IMG*.c)
list(REMOVE_ITEM image_sources ${src}/IMG_WIC.c)
add_library(weblib_sdl2_image STATIC ${image_sources})
target_include_directories(weblib_sdl2_image PUBLIC ${src})
target_compile_definitions(weblib_sdl2_image PRIVATE LOAD_PNG LOAD_JPG LOAD_SVG USE_STBIMAGE
  SDL_IMAGE_SAVE_PNG=0 SDL_IMAGE_SAVE_JPG=0)
set_target_properties(weblib_sdl2_image PROPERTIES OUTPUT_NAME SDL2_image)
install(TARGETS weblib_sdl2_image ARCHIVE DESTINATION ${prefix}/lib)
install(FILES ${src}/SDL_image.h DESTINATION ${prefix}/include/SDL2)
