# The page: the game compiled to WebAssembly (emberfrost.js, .wasm, .data) beside our own page
# (web/page/). Built by tools/web/build.sh into build/web/.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.cpp)
add_executable(emberfrost_web ${WEB_SOURCES})
set(EMBERFROST_WEB_OUTPUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "where the page is written")
set_target_properties(emberfrost_web PROPERTIES OUTPUT_NAME emberfrost SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${EMBERFROST_WEB_OUTPUT})
target_compile_options(emberfrost_web PRIVATE ${EMBERFROST_WARNINGS})
target_link_libraries(emberfrost_web PRIVATE game)
# The page is downloaded on every first visit: compiled and linked for size (-Oz makes the
# program about a tenth smaller than -O3).
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
target_link_options(emberfrost_web PRIVATE $<$<CONFIG:MinSizeRel>:-Oz>)

set(page ${CMAKE_SOURCE_DIR}/web/page)
# The assets the game reads, packed into emberfrost.data; the level tooling stays out, and the font
# comes from the page's own copy (web/page/font.js).
set(asset_dirs anim config scenes sounds sprites tilesets ui)
set(preload)
set(packed) # every file of those folders: a changed, added or removed one packs the data again
foreach(dir ${asset_dirs})
  list(APPEND preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/${dir}@/assets/${dir}")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/${dir}/*)
  list(APPEND packed ${files})
endforeach()
target_link_options(emberfrost_web PRIVATE
  ${preload}
  "--exclude-file=*.tiled-project" "--exclude-file=*.txt"
  "--pre-js=${page}/storage.js"
  "--pre-js=${page}/font.js"
  -lidbfs.js
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sDISABLE_EXCEPTION_CATCHING=0
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\"]"
  -sEXPORTED_RUNTIME_METHODS=ccall
  # The runtime functions SDL's audio calls from its inline JavaScript: the one that resumes
  # the browser's audio context on the first tap or key, and the one that runs its callback.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library-functions.txt")
set_property(TARGET emberfrost_web APPEND PROPERTY LINK_DEPENDS ${page}/storage.js ${page}/font.js ${page}/library-functions.txt ${packed})

# The page's own files beside the program, and what it shows before the data is in.
set(page_files ${page}/index.html ${page}/page.css ${page}/page.js ${CMAKE_SOURCE_DIR}/assets/ui/title.svg
  ${CMAKE_SOURCE_DIR}/assets/fonts/Comfortaa-Bold.ttf)
set(page_copies)
file(MAKE_DIRECTORY ${EMBERFROST_WEB_OUTPUT})
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${EMBERFROST_WEB_OUTPUT}/${name} DEPENDS ${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${EMBERFROST_WEB_OUTPUT}/${name})
  list(APPEND page_copies ${EMBERFROST_WEB_OUTPUT}/${name})
endforeach()
add_custom_command(OUTPUT ${EMBERFROST_WEB_OUTPUT}/icon.svg DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/emberfrost.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/icons/emberfrost.svg ${EMBERFROST_WEB_OUTPUT}/icon.svg)
add_custom_target(emberfrost_web_page ALL DEPENDS ${page_copies} ${EMBERFROST_WEB_OUTPUT}/icon.svg)

# The page played in headless Chromium (tests/web/browser_test.py), after the build.
enable_testing()
add_test(NAME web.browser COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/web/browser_test.py ${EMBERFROST_WEB_OUTPUT})
