# SDL2 with the subsystems the browser build uses: video on a canvas with the GLES2 renderer
# (WebGL) and the software one, Web Audio, keyboard, mouse and touch, timers, the file system.
# No threads, haptics or HID devices. include/SDL_config_emscripten.h is SDL's own configuration
# for this platform, so no configure step runs (SDL's takes minutes under emscripten).
set(s ${src}/src)
file(GLOB sdl2_sources
  ${s}/*.c ${s}/atomic/*.c ${s}/cpuinfo/*.c ${s}/dynapi/*.c ${s}/events/*.c ${s}/file/*.c
  ${s}/audio/*.c ${s}/audio/emscripten/*.c ${s}/audio/dummy/*.c ${s}/audio/disk/*.c
  ${s}/filesystem/emscripten/*.c ${s}/haptic/*.c ${s}/haptic/dummy/*.c
  ${s}/joystick/*.c ${s}/joystick/emscripten/*.c ${s}/loadso/dlopen/*.c
  ${s}/locale/*.c ${s}/locale/emscripten/*.c ${s}/misc/*.c ${s}/misc/emscripten/*.c
  ${s}/power/*.c ${s}/power/emscripten/*.c
  ${s}/render/*.c ${s}/render/software/*.c ${s}/render/opengles2/*.c
  ${s}/sensor/*.c ${s}/sensor/dummy/*.c ${s}/stdlib/*.c
  ${s}/thread/*.c ${s}/thread/generic/*.c ${s}/timer/*.c ${s}/timer/unix/*.c
  ${s}/video/*.c ${s}/video/emscripten/*.c ${s}/video/yuv2rgb/*.c)
add_library(weblib_sdl2 STATIC ${sdl2_sources})
target_include_directories(weblib_sdl2 PUBLIC ${src}/include)
set_target_properties(weblib_sdl2 PROPERTIES OUTPUT_NAME SDL2)
install(TARGETS weblib_sdl2 ARCHIVE DESTINATION ${prefix}/lib)
install(DIRECTORY ${src}/include/ DESTINATION ${prefix}/include/SDL2 FILES_MATCHING PATTERN "*.h")
