# Copies the help file next to the program (the button images are compiled in).
if(EXISTS "${SRC}/help/Sentoly.hlp")
  file(COPY "${SRC}/help/Sentoly.hlp" DESTINATION "${DST}")
endif()
