#pragma once
// Full place editor (dialog 107, "Edition de lieu"): every member of one place,
// the buttons "<<" and ">>" to step along the raid, and "..." to switch the
// caption of the second time field between "Depart" and "Pause".
//
// Every closing button stores the values on screen into the place ("Annuler"
// too: it only tells the caller to end its loop). A refused value stores
// nothing; the dialog then stays open, except for "Annuler", which closes.
// The time fields show hours within the day: a time the user did not change
// keeps its stored value (beyond 24 hours, or with seconds).
//
// A lodging, food or means of travel that begins none of a list's entries
// (free text typed in the grid, "Velo", "Téleski", "Voiture", ...) is added to
// that list for this dialog and selected, so it is shown and kept as it is.
//
// "Latitude" and "Longitude" hold the place's position in decimal degrees
// (shown as the shortest text that reads back to the same value): both blank
// is no position; one blank, or a value that is no number or lies outside
// -90 ... 90 and -180 ... 180, is refused.
#include "platform/Dialogue.h"
#include <QString>
#include <string>

class CLieu;

class CLieuDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 107 };
    enum {
        IDC_NOM = 110,
        IDC_ALTITUDE = 111,
        IDC_DISTANCE = 112,
        IDC_ARRIVEE = 113,
        IDC_DEPART = 114,
        IDC_DEPLACEMENT = 116,
        IDC_COUCHAGE = 118,
        IDC_RESTAURATION = 119,
        IDC_LEADER = 121,
        IDC_ETAPE = 122,
        IDC_SUIVANT = 124,
        IDC_PRECEDENT = 125,
        IDC_COMMENTAIRE = 126,
        IDC_LATITUDE = 127,
        IDC_LONGITUDE = 128,
        IDC_MODE = 148,
        IDC_LIBELLE_MODE = 150,
        IDC_LEGENDE = 172,
    };

    explicit CLieuDlg(QWidget* pParent = nullptr);

    int m_nNavigation = 0;    // 0 OK/Annuler, 1 ">>", -1 "<<"
    CLieu* m_pLieu = nullptr; // not owned
    int m_nMode = 0;          // 0 "Depart", other "Pause"
    bool m_bEtape = false;
    std::string m_strDeplacement;
    std::string m_strCouchage;
    std::string m_strRestauration;
    std::string m_strArrivee;
    std::string m_strDepart;
    std::string m_strLeader;
    float m_fDistance = 0.0f;
    int m_nAltitude = 0;
    std::string m_strNom;
    std::string m_strCommentaire;
    QString m_strLatitude; // blank with m_strLongitude: no position
    QString m_strLongitude;
    QString m_strLibelleMode;
    bool m_bLegende = false;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void Ferme(int nNavigation, int nResultat);
    void OnMode();
    void Stocke();
    void Montre();
    void LitPosition(CDataExchange* pDX);

    bool m_bPosition = false; // read by LitPosition
    double m_dLatitude = 0;
    double m_dLongitude = 0;

    std::string m_strArriveeMontree; // the time texts as the dialog opened
    std::string m_strDepartMontre;
};
