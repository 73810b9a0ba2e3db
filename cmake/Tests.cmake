enable_testing()

muster_library(test_support tests/support/engine_test.cpp)

# Linking the engine's tests without the game proves that the engine does not need it.
muster_sources(engine_test_sources tests/engine)
muster_program(engine_tests SOURCES ${engine_test_sources} LINK test_support engine foundation)

muster_sources(bake_test_sources tests/bake)
muster_program(bake_tests SOURCES ${bake_test_sources} LINK bakers foundation)

muster_sources(game_test_sources tests)
list(REMOVE_ITEM game_test_sources ${engine_test_sources} ${bake_test_sources}
     ${PROJECT_SOURCE_DIR}/tests/support/engine_test.cpp)
muster_program(game_tests SOURCES ${game_test_sources} LINK test_support game engine foundation)

foreach(program engine_tests bake_tests game_tests)
  target_include_directories(${program} SYSTEM PRIVATE ${ENGINE_INCLUDE_DIRS})
  target_link_libraries(${program} PRIVATE gmock gtest gtest_main cpp-httplib ssl crypto)
  # Tests are many and short: compiling them quickly matters more than running them quickly.
  target_compile_options(${program} PRIVATE -O1 -fno-inline-functions)
  add_dependencies(${program} content)
  add_test(NAME ${program} COMMAND ${program} --gtest_brief=1)
endforeach()

add_test(NAME content_check COMMAND playtest check)
file(GLOB scenario_areas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/scenarios/*)
foreach(area ${scenario_areas})
  cmake_path(GET area FILENAME name)
  add_test(NAME scenarios_${name} COMMAND playtest run ${area})
endforeach()

# A new player, by touch alone, through the guide and the first chapter up to its boss.
add_test(NAME campaign_first_chapter COMMAND playtest campaign --to-chapter 1001)

# Random taps and drags from an early, a middle and a late player's saves, four game minutes each.
add_test(NAME monkey COMMAND playtest monkey --minutes 12 ${PROJECT_SOURCE_DIR}/tests/monkey)
# The program itself in a window on a virtual display: it draws, takes a key and a click, and
# ends cleanly.
add_test(NAME real_window
         COMMAND ${PROJECT_SOURCE_DIR}/tests/app/real_window.sh $<TARGET_FILE:last-muster>
                 ${PROJECT_SOURCE_DIR}/tests/monkey/early)
