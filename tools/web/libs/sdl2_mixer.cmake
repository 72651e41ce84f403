# SDL2_mixer with WAV and Ogg Vorbis through its bundled stb_vorbis; no other codec (the WAV
# reader also reads ID3 tags, through mp3utils.c).
set(m ${src}/src)
add_library(weblib_sdl2_mixer STATIC
  ${m}/mixer.c ${m}/music.c ${m}/utils.c ${m}/effect_position.c ${m}/effect_stereoreverse.c
  ${m}/effects_internal.c ${m}/codecs/load_aiff.c ${m}/codecs/load_voc.c
  ${m}/codecs/music_wav.c ${m}/codecs/music_ogg_stb.c ${m}/codecs/mp3utils.c)
target_include_directories(weblib_sdl2_mixer PUBLIC ${src}/include PRIVATE ${m} ${m}/codecs)
target_compile_definitions(weblib_sdl2_mixer PRIVATE MUSIC_WAV MUSIC_OGG OGG_USE_STB)
set_target_properties(weblib_sdl2_mixer PROPERTIES OUTPUT_NAME SDL2_mixer)
install(TARGETS weblib_sdl2_mixer ARCHIVE DESTINATION ${prefix}/lib)
install(FILES ${src}/include/SDL_mixer.h DESTINATION ${prefix}/include/SDL2)
