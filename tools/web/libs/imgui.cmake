# Dear ImGui's core, set up as Debian builds it: stb's TrueType reader and rectangle packer come
# from libstb (the stb library of this set) rather than ImGui's private copies. No backends: the
# engine draws ImGui's output itself.
add_library(weblib_imgui STATIC
  ${src}/imgui.cpp ${src}/imgui_draw.cpp ${src}/imgui_tables.cpp ${src}/imgui_widgets.cpp)
target_include_directories(weblib_imgui PUBLIC ${src})
target_compile_definitions(weblib_imgui PRIVATE
  IMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION "IMGUI_STB_RECT_PACK_FILENAME=<stb/stb_rect_pack.h>"
  IMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION "IMGUI_STB_TRUETYPE_FILENAME=<stb/stb_truetype.h>")
set_target_properties(weblib_imgui PROPERTIES OUTPUT_NAME imgui)
install(TARGETS weblib_imgui ARCHIVE DESTINATION ${prefix}/lib)
install(FILES ${src}/imgui.h ${src}/imconfig.h ${src}/imgui_internal.h ${src}/imstb_textedit.h
  DESTINATION ${prefix}/include/imgui)
