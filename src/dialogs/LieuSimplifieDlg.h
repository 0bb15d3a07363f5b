#pragma once
// Simplified place editor (dialog 110, "Edition simplifiée de lieu"): name,
// altitude, distance and the graph-legend box, for typing a raid quickly.
// ">>" is the default button: Enter saves and goes on to the next place.
// "OK", ">>" and "<<" set or move the caller's place index and close with OK
// once every value is accepted; "Annuler" closes with Cancel and leaves the
// index alone.
#include "platform/Dialogue.h"
#include <string>

class CLieuSimplifieDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 110 };
    enum {
        IDC_NOM = 110,
        IDC_ALTITUDE = 111,
        IDC_DISTANCE = 112,
        IDC_SUIVANT = 124,
        IDC_PRECEDENT = 125,
        IDC_LEGENDE = 172
    };

    explicit CLieuSimplifieDlg(QWidget* pParent = nullptr);

    int* m_pnIndex = nullptr; // the caller's place index, not owned
    std::string m_strNom;
    int m_nAltitude = 0;
    float m_fDistance = 0.0f;
    bool m_bLegende = false;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

  private:
    // nPas: -1, +1, or 0 to end (index -1).
    void Ferme(int nPas);
};
