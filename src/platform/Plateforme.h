#pragma once
// Start-up of the platform layer, once a QApplication exists: font
// substitutions for the faces the program names ("Courrier" -> a fixed-pitch
// face, "MS Sans Serif" -> a sans face). Runs once; later calls do nothing.
void InitPlateforme();
