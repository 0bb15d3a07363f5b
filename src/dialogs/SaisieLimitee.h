#pragma once
// Helpers shared by the dialogs of this layer.
#include <QString>
#include <string>

class CDialogue;
class CDataExchange;
class QListWidget;

// DDV_MaxChars limits what can be typed into an edit; a value already longer
// than the limit (a long name typed in the grid, a title read from a file)
// must still show whole, so that it is refused with the framework's message on
// OK instead of being cut without a word. Call after UpdateData(false).
void MontreTexteEntier(CDialogue* pDlg, int nId, const std::string& strValeur, int nMax);

// Multi-line edit (QPlainTextEdit) <-> Windows-1252 text, in the exchange order.
// An edit the user did not touch keeps the member's bytes as they were; typed
// line breaks are stored as CR LF. Text Windows-1252 cannot hold is refused.
void DDX_TexteMultiLigne(CDataExchange* pDX, int nId, std::string& strValeur);

// Selected line of a list box, -1 for none (the current line may be unselected).
int SelectionListe(const QListWidget* pListe);
// Selects one line (or none for -1) without telling the dialog: a selection
// made by the program is not a selection change.
void SelectionneSansSignal(QListWidget* pListe, int nLigne);
