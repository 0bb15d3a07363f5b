#pragma once
// Start-up of the platform layer, once a QApplication exists:
// - numbers are read and written the C way ("3.5"), whatever the user's
//   locale: QApplication takes the environment's locale, and printf/strtod
//   would then use its decimal comma;
// - font substitutions for the faces the program names ("Courrier" -> a
//   fixed-pitch face, "MS Sans Serif" -> a sans face), made once.
void InitPlateforme();
