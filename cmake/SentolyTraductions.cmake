# `cmake --build build --target traductions` brings resources/i18n/sentoly_en.ts
# up to date with the sources: new texts come in as unfinished entries (fill
# their <translation> line), texts gone from the sources go away. No line
# numbers are kept, so the file changes only where texts do.
set(SENTOLY_TS ${PROJECT_SOURCE_DIR}/resources/i18n/sentoly_en.ts)
# The layers whose texts reach the screen; the plain C++ layers and
# sentoly-cli are not translated.
set(SENTOLY_SOURCES_TRADUITES src/platform src/printing src/dialogs src/document src/views src/shell src/install)
add_custom_target(traductions
  COMMAND Qt6::lupdate -silent -locations none -no-obsolete -extensions cpp,h -I ${PROJECT_SOURCE_DIR}/src ${SENTOLY_SOURCES_TRADUITES}
          -ts ${SENTOLY_TS}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)
