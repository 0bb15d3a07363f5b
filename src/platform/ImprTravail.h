#pragma once
// Print jobs: the application's current printer, the print and printer setup
// dialogs, the print loop of a printable view and its print preview.
//
// A print job runs on a QPainter begun on a QPrinter, wrapped in a
// CImprContexte. Outside a preview the job opens and closes its pages itself
// (CImprContexte::DebutPage/FinPage); in a preview, and when the preview
// window prints, the driver opens one sheet per page and the job's page calls
// do nothing.
#include <QString>
#include <functional>

#include "platform/ImprContexte.h"

class CDocument;
class QPrinter;
class QWidget;

// Page range and current page of a print loop, as the hooks see them.
struct CInfoImpression {
    int m_nMinPage = 1;
    int m_nMaxPage = 0xFFFF; // until the view sets its page count
    int m_nCurPage = 1;
    bool m_bApercu = false;  // the loop draws a print preview
    bool m_bContinue = true; // OnPrint may clear it to end the loop early

    void SetMinPage(int n) { m_nMinPage = n; }
    void SetMaxPage(int n) { m_nMaxPage = n; }
};

// What a printable view implements. The standard print loop calls
// OnPreparePrinting (returning false cancels), shows the print dialog,
// starts the job and calls OnBeginPrinting, then OnPrint for each page of the
// range, then OnEndPrinting. A print preview calls OnBeginPrinting and the
// OnPrint of every page each time it lays its pages out (first display, page
// setup changed, printing from the preview window), and OnEndPrinting once,
// when the preview window closes.
class CImprimable
{
  public:
    virtual ~CImprimable() = default;
    virtual bool OnPreparePrinting(CInfoImpression& info);
    virtual void OnBeginPrinting(CImprContexte& dc, CInfoImpression& info);
    virtual void OnPrint(CImprContexte& dc, CInfoImpression& info) = 0;
    virtual void OnEndPrinting(CInfoImpression& info);
};

// The application's current printer and settings (600 pixels per inch),
// which every print dialog starts from and which the printer setup edits.
// Created on first use, deleted with the QApplication.
QPrinter& ImprimanteCourante();

// "&Configuration imprimante...": the print dialog in setup mode on the
// current printer. On OK the chosen printer and settings become current;
// Cancel changes nothing. Returns true on OK.
bool ConfigurationImprimante(QWidget* pParent = nullptr);

// Before a print dialog: when the current printer writes a PDF and no file
// was chosen for it but one proposed earlier, proposes the document's
// folder and name (an unsaved document: its title in the home folder).
void ProposeFichierPdf(const CDocument* pDocument);

// The print dialog of a job (all pages, no page range, no selection) on the
// current printer; the choice made stays the current printer. Returns false
// when cancelled.
bool DialogueImpression(QWidget* pParent, bool bPlageDePages = false);

// One print job on the current printer, after the print dialog when
// bDialogue, silently otherwise. strDocument names the job. corps draws the
// whole job. Returns false when the dialog was cancelled or the job could not
// start (nothing is drawn then).
bool TravailImpression(const QString& strDocument, bool bDialogue, QWidget* pParent,
                       const std::function<void(CImprContexte&)>& corps);
// The same job on a given printer, without a dialog.
bool TravailImpressionSur(QPrinter& imprimante, const QString& strDocument,
                          const std::function<void(CImprContexte&)>& corps);

// The standard print loop of a view, with or without the print dialog (the
// dialog then offers a page range). A view that leaves m_nMaxPage open gets
// page 1 only. Returns false when nothing was printed because of a cancel or
// a job that could not start.
bool ImprimeVue(CImprimable& vue, const QString& strDocument, bool bDialogue, QWidget* pParent = nullptr);
bool ImprimeVueSur(CImprimable& vue, QPrinter& imprimante, const QString& strDocument);

// Print preview of a view in a modal preview window on the current printer.
// Returns when the window closes.
void ApercuVue(CImprimable& vue, QWidget* pParent = nullptr);
