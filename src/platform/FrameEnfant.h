#pragma once
// A child frame (MDI): one view of one document inside the main frame's MDI
// area. Its title is the document title, numbered ":n" when the document has
// several windows.
#include "CibleCommande.h"

#include <QMdiSubWindow>

class CDocument;
class CModeleDocument;
class CVue;

class CFrameEnfant : public QMdiSubWindow, public CCibleCommande
{
    Q_OBJECT
  public:
    CFrameEnfant();
    ~CFrameEnfant() override;

    void SetVue(CVue* pVue);
    CVue* GetActiveView() const { return m_pVue; }
    CDocument* GetActiveDocument() const;
    CModeleDocument* GetModele() const { return m_pModele; }

    // Shows the frame as the framework does when it activates it; default:
    // shown and activated. nCmdShow -1 means the default show state.
    virtual void ActivateFrame(int nCmdShow = -1);
    // Shows a frame created for an existing document (open-view commands).
    virtual void Montre() { show(); }
    // Size the frame gets when it is created; invalid for the default size.
    virtual QSize TailleInitiale() const { return QSize(); }
    // Puts the frame on top and makes it the active one.
    void BringWindowToTop();
    // Called when the frame has just become the active one, however (a click,
    // the window list, a command, the previous active window closing).
    virtual void OnActivation() {}

    void SetNumeroFenetre(int n);
    int GetNumeroFenetre() const { return m_nNumero; }
    void MetAJourTitre();

    // Destroys the frame now: its view runs OnDestroy and leaves the
    // document, the frame leaves the MDI area and is deleted later.
    void Detruit();

  protected:
    void closeEvent(QCloseEvent* pEvent) override;

  private:
    friend class CModeleDocument;
    CVue* m_pVue = nullptr;
    CModeleDocument* m_pModele = nullptr;
    int m_nNumero = 0;
    bool m_bDetruit = false;
};
