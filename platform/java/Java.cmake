# Java for the Android clients: jni.h for the bridge (platform/jni/), javac for the bridge's Java
# side and for the desktop's stand-in for the service plugin, and the tests that run them in a
# real Java VM. tools/install-deps.sh installs the JDK; a build without one leaves Java out.
find_package(Java 17 COMPONENTS Development)
set(EMBERFROST_JAVA OFF)
if(NOT Java_JAVAC_EXECUTABLE)
  message(STATUS "No JDK: the Java bridge and its tests are left out")
  return()
endif()
# The JDK is the folder above javac's (through Debian's alternatives links).
get_filename_component(javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
get_filename_component(EMBERFROST_JAVA_HOME "${javac}" DIRECTORY)
get_filename_component(EMBERFROST_JAVA_HOME "${EMBERFROST_JAVA_HOME}" DIRECTORY)
if(NOT EXISTS "${EMBERFROST_JAVA_HOME}/include/jni.h")
  message(STATUS "No jni.h in ${EMBERFROST_JAVA_HOME}: the Java bridge and its tests are left out")
  return()
endif()
set(EMBERFROST_JAVA ON)
include(UseJava)

# Java 8's language, which every Android toolchain takes.
set(CMAKE_JAVA_COMPILE_FLAGS --release 8 -Xlint:all,-options -Werror)
set(EMBERFROST_JAVA_BUILD_DIR "${CMAKE_BINARY_DIR}/java")
set(java_dir "${CMAKE_CURRENT_LIST_DIR}")
file(GLOB_RECURSE bridge_java CONFIGURE_DEPENDS ${java_dir}/bridge/*.java)
file(GLOB_RECURSE plugin_java CONFIGURE_DEPENDS ${java_dir}/desktop-plugin/*.java)
# The bridge's own Java side ships with the game on every platform that has Java.
add_jar(emberfrost_bridge_jar SOURCES ${bridge_java} OUTPUT_NAME emberfrost-bridge
        OUTPUT_DIR ${EMBERFROST_JAVA_BUILD_DIR})
# The desktop's stand-in for the service plugin (never on a phone, which has the real one).
add_jar(emberfrost_plugin_jar SOURCES ${plugin_java} OUTPUT_NAME emberfrost-desktop-plugin
        OUTPUT_DIR ${EMBERFROST_JAVA_BUILD_DIR})
install(FILES ${EMBERFROST_JAVA_BUILD_DIR}/emberfrost-bridge.jar ${EMBERFROST_JAVA_BUILD_DIR}/emberfrost-desktop-plugin.jar
        DESTINATION ${CMAKE_INSTALL_DATADIR}/emberfrost/java)

set(EMBERFROST_JNI_INCLUDES "${EMBERFROST_JAVA_HOME}/include" "${EMBERFROST_JAVA_HOME}/include/linux")
set(EMBERFROST_JAVA_DEFINITIONS EMBERFROST_JAVA_HOME="${EMBERFROST_JAVA_HOME}"
    EMBERFROST_JAVA_BUILD_DIR="${EMBERFROST_JAVA_BUILD_DIR}")

# The JNI side of the bridge in `target`; libjvm is loaded at run time, only when asked for.
function(emberfrost_add_java target)
  file(GLOB jni_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/jni/*.cpp)
  target_sources(${target} PRIVATE ${jni_sources})
  target_include_directories(${target} SYSTEM PRIVATE ${EMBERFROST_JNI_INCLUDES})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/jni/JavaSetupDesktop.cpp PROPERTIES
    COMPILE_DEFINITIONS "${EMBERFROST_JAVA_DEFINITIONS}" SKIP_PRECOMPILE_HEADERS ON)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  add_dependencies(${target} emberfrost_bridge_jar emberfrost_plugin_jar)
endfunction()

# The tests that run in a real Java VM, one VM per test process (each test is one process).
# Under the address sanitizer the VM's own use of SIGSEGV (its null checks and safepoints) must
# reach the VM, not the sanitizer.
function(emberfrost_add_java_tests)
  file(GLOB java_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/java/*.cpp)
  add_executable(emberfrost_java_tests ${java_tests})
  target_compile_options(emberfrost_java_tests PRIVATE ${EMBERFROST_WARNINGS})
  target_compile_definitions(emberfrost_java_tests PRIVATE ${EMBERFROST_JAVA_DEFINITIONS}
    EMBERFROST_TEST_CATALOGUE="${CMAKE_SOURCE_DIR}/tests/java/catalogue.json"
    EMBERFROST_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets"
    EMBERFROST_BINARY="$<TARGET_FILE:emberfrost>")
  add_dependencies(emberfrost_java_tests emberfrost)
  target_include_directories(emberfrost_java_tests SYSTEM PRIVATE ${EMBERFROST_JNI_INCLUDES})
  target_link_libraries(emberfrost_java_tests PRIVATE game GTest::gtest GTest::gtest_main)
  if(EMBERFROST_SANITIZE)
    gtest_discover_tests(emberfrost_java_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:handle_segv=0:allow_user_segv_handler=1")
  else()
    gtest_discover_tests(emberfrost_java_tests DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
