# The host-bridge test runs a real JVM: the JDK compiles its stand-in host
# class, and the test loads libjvm with dlopen. Without a JDK it skips.
if(TARGET jni_test)
  target_link_libraries(jni_test PRIVATE ${CMAKE_DL_LIBS} Threads::Threads)
  find_package(Java COMPONENTS Development)
  if(JNI_FOUND AND JAVA_JVM_LIBRARY AND Java_JAVAC_EXECUTABLE)
    set(WOK_HOST_JAVA ${CMAKE_CURRENT_SOURCE_DIR}/java/com/kitchen/chinesecooking/test/HostActivity.java)
    set(WOK_HOST_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/java-classes)
    set(WOK_HOST_CLASS ${WOK_HOST_CLASSES}/com/kitchen/chinesecooking/test/HostActivity.class)
    add_custom_command(OUTPUT ${WOK_HOST_CLASS}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${WOK_HOST_CLASSES}
      COMMAND ${Java_JAVAC_EXECUTABLE} -d ${WOK_HOST_CLASSES} ${WOK_HOST_JAVA}
      DEPENDS ${WOK_HOST_JAVA}
      COMMENT "Compiling the test host activity")
    add_custom_target(host_activity_class DEPENDS ${WOK_HOST_CLASS})
    add_dependencies(jni_test host_activity_class)
    target_include_directories(jni_test PRIVATE ${JNI_INCLUDE_DIRS})
    target_compile_definitions(jni_test PRIVATE WOK_TEST_JVM=1
      WOK_JVM_LIBRARY="${JAVA_JVM_LIBRARY}" WOK_HOST_CLASSES="${WOK_HOST_CLASSES}")
  endif()
endif()

# The desktop program's host, script runner and trace (app/ but its main()), driven by its test.
if(TARGET render_app_test)
  file(GLOB WOK_APP_TEST_SRC CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*.cpp)
  list(REMOVE_ITEM WOK_APP_TEST_SRC ${PROJECT_SOURCE_DIR}/app/main.cpp)
  target_sources(render_app_test PRIVATE ${WOK_APP_TEST_SRC})
endif()

# A small synthetic art pack (every picture of the table at its size, flat
# colours, fast to write and read; no sounds) for the art-pack play test.
if(TARGET engine_art_pack_test AND TARGET make_art_pack)
  set(WOK_TEST_PACK ${CMAKE_CURRENT_BINARY_DIR}/art-pack)
  add_custom_command(OUTPUT ${WOK_TEST_PACK}/.written
    COMMAND make_art_pack ${WOK_TEST_PACK} --fast --no-sounds --jobs 4
    COMMAND ${CMAKE_COMMAND} -E touch ${WOK_TEST_PACK}/.written
    DEPENDS make_art_pack ${PROJECT_SOURCE_DIR}/assets/placeholders.tsv ${PROJECT_SOURCE_DIR}/assets/screen_pictures.tsv
    COMMENT "Writing the test art pack")
  add_custom_target(test_art_pack DEPENDS ${WOK_TEST_PACK}/.written)
  add_dependencies(engine_art_pack_test test_art_pack)
  target_link_libraries(engine_art_pack_test PRIVATE play)
endif()

# The picture list's test builds every screen through the list's own writer,
# and plays first visits on the test art pack.
if(TARGET screen_pictures_test)
  target_link_libraries(screen_pictures_test PRIVATE screen_pictures)
  if(TARGET test_art_pack)
    add_dependencies(screen_pictures_test test_art_pack)
  endif()
endif()

# The window tests read what an X server shows, and lay other windows over ours.
find_package(X11 REQUIRED)
target_link_libraries(harness PUBLIC X11::X11)

# The desktop program's own process, for what only a fresh process shows
# (nothing written without a display, no home folder).
if(TARGET render_app_test AND TARGET chinese-cooking)
  add_dependencies(render_app_test chinese-cooking)
  target_compile_definitions(render_app_test PRIVATE WOK_APP_PROGRAM="$<TARGET_FILE:chinese-cooking>")
endif()
