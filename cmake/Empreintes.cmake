# cmake -DSORTIE=file.inc "-DFICHIERS=a;b;..." -P Empreintes.cmake: writes the
# SHA-256 of each file as a C++ string literal followed by a comma.
set(texte "")
foreach(fichier IN LISTS FICHIERS)
  file(SHA256 "${fichier}" empreinte)
  string(APPEND texte "\"${empreinte}\",\n")
endforeach()
file(WRITE "${SORTIE}.tmp" "${texte}")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SORTIE}.tmp")
