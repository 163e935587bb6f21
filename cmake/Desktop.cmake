# The program on the desktop: the download page it checks for updates, the
# tool that draws its pictures, and what `cmake --install` puts in place.

set(TESSARIN_WEBSOURCE "https://tessarin.example.org/download/" CACHE STRING
    "Base address of the download page, ending with /; the version file and the release archive lie below it")
if(NOT TESSARIN_WEBSOURCE MATCHES "/$")
  message(FATAL_ERROR "TESSARIN_WEBSOURCE must end with /: file names are appended to it")
endif()
if(TARGET tessarin_ui)
  # Only the About routine needs it, so changing it rebuilds one file.
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/about/about.cpp TARGET_DIRECTORY tessarin_ui
               APPEND PROPERTY COMPILE_DEFINITIONS "TESSARIN_WEBSOURCE=\"${TESSARIN_WEBSOURCE}\"")
endif()

option(TESSARIN_BUILD_TOOLS "Build draw_pictures, which draws the pictures in resources/" OFF)
if(TESSARIN_BUILD_TOOLS AND TESSARIN_BUILD_GUI)
  add_subdirectory(tools)
endif()

include(GNUInstallDirs)
foreach(program tessarin tessarin-export tessarin_export)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
if(TARGET tessarin)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tessarin.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tessarin.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
