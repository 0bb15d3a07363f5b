# `cmake --build build --target traductions` brings resources/i18n/sentoly_en.ts
# up to date with the sources: new texts come in as unfinished entries (fill
# their <translation> line), texts gone from the sources go away. No line
# numbers are kept, so the file changes only where texts do.
set(SENTOLY_TS ${PROJECT_SOURCE_DIR}/resources/i18n/sentoly_en.ts)
# The layers whose texts reach the screen; the plain C++ layers and
# sentoly-cli are not translated.
set(SENTOLY_SOURCES_TRADUITES src/platform src/printing src/dialogs src/document src/views src/shell src/install)
# The framework's own texts (CTrCadre, English in the sources) get a French
# catalogue of their own, made from the files that use them.
set(SENTOLY_TS_CADRE ${PROJECT_SOURCE_DIR}/resources/i18n/sentoly_fr.ts)
set(sentoly_sources_cadre)
foreach(rep ${SENTOLY_SOURCES_TRADUITES})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${rep}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} cadre REGEX "CTrCadre::tr\\(|\"Cadre\"")
    if(cadre)
      file(RELATIVE_PATH relatif ${PROJECT_SOURCE_DIR} ${source})
      list(APPEND sentoly_sources_cadre ${relatif})
    endif()
  endforeach()
endforeach()
set(sentoly_lupdate Qt6::lupdate -silent -locations none -no-obsolete -I ${PROJECT_SOURCE_DIR}/src)
add_custom_target(traductions
  COMMAND ${sentoly_lupdate} -extensions cpp,h ${SENTOLY_SOURCES_TRADUITES} -ts ${SENTOLY_TS}
  COMMAND ${sentoly_lupdate} ${sentoly_sources_cadre} -ts ${SENTOLY_TS_CADRE}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)
