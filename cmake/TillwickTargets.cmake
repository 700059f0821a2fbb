# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers shared by the module CMakeLists files.

# A core library: rules and state. It may use QtCore, never QtGui or QtWidgets,
# so a stray widget include fails to build.
function(tillwick_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
endfunction()

# A view library: thin Qt Widgets code over a core library.
function(tillwick_view_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPENDS})
endfunction()

# A test: one executable linking only what it tests. Label "unit" or "gui".
function(tillwick_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test tillwick_test_support ${ARG_DEPENDS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/data;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-home/run"
    TIMEOUT 120)
endfunction()
