# Box2D without its testbed and unit tests.
file(GLOB_RECURSE box2d_sources ${src}/src/*.cpp)
add_library(weblib_box2d STATIC ${box2d_sources})
target_include_directories(weblib_box2d PUBLIC ${src}/include PRIVATE ${src}/src)
set_target_properties(weblib_box2d PROPERTIES OUTPUT_NAME box2d)
install(TARGETS weblib_box2d ARCHIVE DESTINATION ${prefix}/lib)
install(DIRECTORY ${src}/include/box2d DESTINATION ${prefix}/include)
