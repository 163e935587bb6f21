# What `cmake --install` puts in place: the two programs, the desktop entry
# and the icon.
include(GNUInstallDirs)
if(TESSARIN_BUILD_GUI)
  install(TARGETS tessarin tessarin-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tessarin.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tessarin.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
