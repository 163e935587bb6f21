# The layers and what each may include. The libraries link only downwards, so
# a call upwards fails to link; this check also fails the build for an upward
# include that would compile on its own (a header-only helper, a type).
set(TESSARIN_LAYERS
  "model:model"
  "render:model,group,render"
  "group:model,group"
  "platform:model,render,platform"
  "widgets:widgets"
  "entry:model,widgets,entry"
  "output:model,render,platform,widgets,output"
  "about:model,widgets,about,tessarin"
  "shell:model,render,group,platform,widgets,entry,output,about,shell,tessarin"
  "cli:model,render,group,platform,cli,tessarin"
)

file(GLOB_RECURSE tessarin_layer_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.hpp)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/layers.checked
  COMMAND ${CMAKE_COMMAND} "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src" "-DLAYERS=${TESSARIN_LAYERS}"
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/layers.checked
  DEPENDS ${tessarin_layer_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking that every layer includes only the layers below it"
  VERBATIM)
add_custom_target(layer_check ALL DEPENDS ${PROJECT_BINARY_DIR}/layers.checked)
