# Module libraries, their tests and benchmarks, found by folder.
#
# src/<half>/<module>/module.cmake (and src/app/module.cmake) sets MODULE_DEPS:
# other modules (engine_task, core_save, ...) and outside libraries by short name
# (sdl, cairo, openal, curl, icu, sqlite, box2d, json, threads). A module includes
# only its own headers and those of the modules it declares, of its own layer or a
# lower one; tools/layercheck checks every include against these lists.
# tests/<half>/<module>/*.cpp becomes the test executable test_<half>_<module>;
# its optional tests.cmake sets TEST_DEPS for extra links (say, sqlite).
# bench/<name>.cpp becomes bench_<name>; a comment line
# "// bench-deps: a b c" near its top names the modules it links.
# tests/support/ holds headers shared by tests and benches (the headless game,
# the in-memory store, temporary folders), included as "support/...": it is on
# the include path of both and makes no test executable of its own.

function(vorel_resolve_deps out)
  set(result)
  foreach(d ${ARGN})
    if(DEFINED VOREL_LIB_${d})
      list(APPEND result ${VOREL_LIB_${d}})
    else()
      list(APPEND result ${d})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One module library from its sources and module.cmake (MODULE_DEPS); an INTERFACE
# library when the module is headers only.
function(vorel_module_library target dir)
  set(_srcs ${ARGN})
  set(MODULE_DEPS)
  if(EXISTS ${dir}/module.cmake)
    include(${dir}/module.cmake)
  endif()
  vorel_resolve_deps(_deps ${MODULE_DEPS})
  if(_srcs)
    add_library(${target} STATIC ${_srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${_deps})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${_deps})
  endif()
  target_compile_definitions(${target} INTERFACE VOREL_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
endfunction()

macro(vorel_add_modules half)
  set(VOREL_MODULES_${half})
  file(GLOB _dirs LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/src/${half}/*")
  list(SORT _dirs)
  foreach(dir ${_dirs})
    if(IS_DIRECTORY ${dir})
      get_filename_component(mod ${dir} NAME)
      file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
      vorel_module_library(${half}_${mod} ${dir} ${_srcs})
      list(APPEND VOREL_MODULES_${half} ${half}_${mod})
    endif()
  endforeach()
endmacro()

# The composition root src/app: every source but main.cpp makes the library vorel_app,
# which the executable, the tests of the whole game and the benches link.
function(vorel_add_root)
  set(dir ${CMAKE_SOURCE_DIR}/src/app)
  file(GLOB _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(REMOVE_ITEM _srcs ${dir}/main.cpp)
  vorel_module_library(vorel_app ${dir} ${_srcs})
endfunction()

function(vorel_add_tests)
  file(GLOB _halves LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/tests/*")
  foreach(hdir ${_halves})
    if(NOT IS_DIRECTORY ${hdir})
      continue()
    endif()
    get_filename_component(half ${hdir} NAME)
    if(half STREQUAL "support")
      continue()
    endif()
    file(GLOB _mods LIST_DIRECTORIES true "${hdir}/*")
    foreach(dir ${_mods})
      if(NOT IS_DIRECTORY ${dir})
        continue()
      endif()
      get_filename_component(mod ${dir} NAME)
      file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
      if(NOT _srcs)
        continue()
      endif()
      set(target test_${half}_${mod})
      set(TEST_DEPS)
      if(EXISTS ${dir}/tests.cmake)
        include(${dir}/tests.cmake)
      endif()
      add_executable(${target} ${_srcs})
      set(_self)
      if(TARGET ${half}_${mod})
        set(_self ${half}_${mod})
      endif()
      vorel_resolve_deps(_deps ${TEST_DEPS})
      target_link_libraries(${target} PRIVATE ${_self} ${_deps} GTest::gtest GTest::gmock GTest::gtest_main)
      target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
      target_compile_definitions(${target} PRIVATE VOREL_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
        VOREL_BINARY_DIR="${CMAKE_BINARY_DIR}")
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endforeach()
  endforeach()
endfunction()

function(vorel_add_benches)
  file(GLOB _srcs "${CMAKE_SOURCE_DIR}/bench/*.cpp")
  set(VOREL_BENCHES)
  foreach(src ${_srcs})
    get_filename_component(name ${src} NAME_WE)
    file(STRINGS ${src} _line REGEX "^// bench-deps:")
    string(REGEX REPLACE "^// bench-deps:[ ]*" "" _line "${_line}")
    separate_arguments(_bdeps UNIX_COMMAND "${_line}")
    vorel_resolve_deps(_deps ${_bdeps})
    add_executable(bench_${name} ${src})
    target_link_libraries(bench_${name} PRIVATE ${_deps} benchmark::benchmark)
    target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench ${CMAKE_SOURCE_DIR}/tests)
    list(APPEND VOREL_BENCHES bench_${name})
  endforeach()
  set(VOREL_BENCHES ${VOREL_BENCHES} PARENT_SCOPE)
  add_custom_target(benches DEPENDS ${VOREL_BENCHES})
endfunction()
