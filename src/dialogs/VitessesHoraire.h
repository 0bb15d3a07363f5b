#pragma once
// The figures both timetable dialogs open with: the walker's own once the
// calibration has kept them ("Utiliser ces vitesses"), the fixed defaults
// otherwise or after "Valeurs d'origine". Kept in the per-user store, section
// "Allure"; a value missing or outside the dialogs' bounds reads as its default.
#include "schedule/HoraireTheorique.h"

class CDialogue;

// Id of the "Valeurs d'origine" button of the timetable dialogs.
inline constexpr int IDC_VALEURS_ORIGINE = 156;

class CVitessesHoraire
{
  public:
    static SVitesses Lit();
    static bool Enregistre(const SVitesses& vitesses);
    // Back to the fixed defaults.
    static void Oublie();

    // The "Valeurs d'origine" button of a timetable dialog at (x, y) in dialog
    // units: it shows the fixed defaults in the fields (nIdMontee and
    // nIdDescente -1 when the dialog has none) and forgets the walker's figures.
    static void AjouteBoutonOrigine(CDialogue& dlg, int x, int y, int nIdLineaire, int nIdMontee,
                                    int nIdDescente, int nIdPause);
};
