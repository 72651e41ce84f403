# The libraries of the browser build, as the targets the desktop build finds through pkg-config
# and CMake packages. tools/web/libs.sh builds them from Debian's source packages into the user's
# cache folder and passes each one's folder as WEBLIB_<name>_PREFIX. GLM and nlohmann-json are
# headers only and come from their installed Debian packages.
foreach(name zlib stb sdl2 sdl2_image box2d imgui)
  if(NOT EXISTS "${WEBLIB_${name}_PREFIX}/lib")
    message(FATAL_ERROR "WEBLIB_${name}_PREFIX does not name a built library: use tools/web/build.sh")
  endif()
endforeach()

function(web_library target)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${arg_INCLUDES})
  target_link_libraries(${target} INTERFACE ${arg_LIBS})
endfunction()

# The C++20 pieces that emscripten's older libc++ lacks, ahead of its own headers.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
# Exceptions are caught where outside data is parsed (scene files, scripts, settings). SDL is
# ours (not emscripten's built-in SDL 1 emulation, whose headers would shadow it). The old
# coroutine header warns at every co_await that it is old; web/compat/coroutine is the answer.
# The desktop's warning list names some options only GCC knows.
add_compile_options(-fexceptions -sUSE_SDL=0 -Wno-deprecated-experimental-coroutine -Wno-unknown-warning-option)
add_link_options(-fexceptions -sUSE_SDL=0)

set(EMBERFROST_WEB_HEADERS "/usr/include" CACHE PATH "where the header-only Debian packages live")
set(headers ${CMAKE_BINARY_DIR}/web-headers)
# Only these two folders of the host's headers: the rest of it is for another C library.
file(MAKE_DIRECTORY ${headers})
foreach(dir glm nlohmann)
  file(CREATE_LINK ${EMBERFROST_WEB_HEADERS}/${dir} ${headers}/${dir} SYMBOLIC)
endforeach()

set(sdl ${WEBLIB_sdl2_PREFIX})
web_library(PkgConfig::SDL2 INCLUDES ${sdl}/include/SDL2 ${WEBLIB_sdl2_image_PREFIX}/include/SDL2
  LIBS ${WEBLIB_sdl2_image_PREFIX}/lib/libSDL2_image.a ${sdl}/lib/libSDL2.a)
web_library(PkgConfig::IMGUI INCLUDES ${WEBLIB_imgui_PREFIX}/include/imgui ${WEBLIB_stb_PREFIX}/include
  LIBS ${WEBLIB_imgui_PREFIX}/lib/libimgui.a)
web_library(stb INCLUDES ${WEBLIB_stb_PREFIX}/include LIBS ${WEBLIB_stb_PREFIX}/lib/libstb.a)
web_library(box2d::box2d INCLUDES ${WEBLIB_box2d_PREFIX}/include LIBS ${WEBLIB_box2d_PREFIX}/lib/libbox2d.a)
web_library(ZLIB::ZLIB INCLUDES ${WEBLIB_zlib_PREFIX}/include LIBS ${WEBLIB_zlib_PREFIX}/lib/libz.a)
web_library(glm::glm INCLUDES ${headers})
web_library(nlohmann_json::nlohmann_json INCLUDES ${headers})
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL) # one thread in the browser
