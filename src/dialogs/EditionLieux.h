#pragma once
// The place editors' glue with the raid: one place in an editor, and the two
// editing loops of the data window.
#include <functional>

class CLieu;
class CSentolyDoc;
class QWidget;

// Told of each place an editing loop has shown, once the editor closed:
// pAvant is the place before it (nullptr when the loop appended the place).
using FnLieuEdite = std::function<void(int nLieu, const CLieu* pAvant)>;

// Full editor on one place. The editor writes the place itself (also on
// "Annuler"). nIndex goes down by one after "<<", up by one after ">>", and
// becomes -1 otherwise (editing ends). False when the editor was closed with
// "Annuler".
bool EditeLieu(CLieu& lieu, int& nIndex, QWidget* pParent = nullptr);

// Simplified editor on one place: on OK writes back name, legend (depth 0 when
// ticked, 1 otherwise), distance and altitude, the editor having moved nIndex;
// on "Annuler" writes nothing and returns false.
bool EditeLieuSimplifie(CLieu& lieu, int& nIndex, QWidget* pParent = nullptr);

// Command "&Editer": full editor loop from place nIndex; stepping past the last
// place appends one. False when the user cancelled; the values "Annuler" stored
// are shown, and mark the raid modified when they changed the place.
bool EditeLieux(CSentolyDoc& doc, int nIndex, QWidget* pParent = nullptr, const FnLieuEdite& fnEdite = {});

// Command "Saisie simplifiée" (32784): simplified editor loop from the first place.
void SaisieSimplifiee(CSentolyDoc& doc, QWidget* pParent = nullptr, const FnLieuEdite& fnEdite = {});

// Mode of the full editor's second time field (0 "Depart", other "Pause"),
// kept for the whole run of the program and handed to every full editor.
int GetModeEditeurLieu();
void SetModeEditeurLieu(int nMode);
