#pragma once
// The raid document: the ordered list of places, the field catalogue and the
// column layout, a one-place clipboard, and every derived value. Indices are
// 0-based and never an error: getters give nullptr/0/"", mutators do nothing.
// Texts are Windows-1252 bytes.
//
// Places are read through GetLieu (const) and written only through the writing
// accessors (ModifieLieu, AjouteLieu, AjouteLieuLu, ModifieTabLieux) or the
// document's operations. A place taken for writing is brought up to date in
// the derived values on the next request and again at the next few
// UpdateAllViews (a few legs' worth each); a change of count or order rebuilds
// them in one pass.
// A pointer from a writing accessor is for writing now: after reading a
// derived value, take it again before writing more.
#include "model/DocumentBase.h"
#include "model/Instantane.h"
#include "model/Lieu.h"
#include "model/TabChamp.h"
#include "model/Temps.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Stop codes of a span ending at place b (k >= 0: since place k).
constexpr int ARRET_TRONCON = -1; // the leg arriving at b
constexpr int ARRET_JOUR = -2;    // since the previous stage place (the day)
constexpr int ARRET_DEPART = -3;  // since the first place

// Time kinds of SommeTemps; any other value behaves as TEMPS_TOUS.
constexpr int TEMPS_TOUS = 0;
constexpr int TEMPS_HORS_TRANSPORT = -1; // moving time, pauses between self-propelled legs included
constexpr int TEMPS_MONTEE = -2;
constexpr int TEMPS_DESCENTE = -3;
constexpr int TEMPS_PAUSE = -4;
constexpr int TEMPS_TRANSPORT = -5;
constexpr int TEMPS_EFFECTIF = -6; // self-propelled legs, pauses excluded

// Column presets (m_nPresentation).
constexpr int32_t PRESENTATION_RANDONNEE = 0;
constexpr int32_t PRESENTATION_FOND = 1;
constexpr int32_t PRESENTATION_MIXTE = 2;
constexpr int32_t PRESENTATION_VELO = 3;
constexpr int32_t PRESENTATION_PERSONNALISEE = 4;

// Field codes 1 ... 42.
constexpr int32_t NB_CODES_CHAMPS = 42;

class CSentolyDoc : public CDocumentBase
{
  public:
    // Empty raid, clipboard cleared, not frozen, m_tDebut = now, the shared
    // catalogue and the "&Randonnee" preset applied.
    CSentolyDoc();
    // The same with no column at all: a document that a file is read into
    // before its layout is known.
    struct SSansColonnes {};
    explicit CSentolyDoc(SSansColonnes);
    ~CSentolyDoc() override;

    // ---- Place list ----
    int GetNbLieux() const { return static_cast<int>(m_tabLieux.size()); }
    const CLieu* GetLieu(int nIndex) const;
    // True when at least one place has a position.
    bool APositions() const;
    // The place, to be written; no mark, no notification.
    CLieu* ModifieLieu(int nIndex);
    // The whole list, to be written (load, reversal); no mark, no notification.
    std::vector<std::unique_ptr<CLieu>>& ModifieTabLieux();
    // Appends a default place and marks modified; does not notify.
    CLieu* AjouteLieu();
    // Appends a default place for the file reader: no mark, no notification.
    CLieu* AjouteLieuLu();
    // Replaces places nDebut ... nDebut + nNombre - 1 (clipped to the list)
    // with copies of tabNouveaux; nDebut may be the count (append). No mark,
    // no notification; nothing happens for nDebut out of 0 ... count.
    void RemplaceLieux(int nDebut, int nNombre, const std::vector<CLieu>& tabNouveaux);
    // Inserts a default place before nIndex (0 ... count - 1); marks, notifies.
    void InsereLieu(int nIndex);
    // Copies the place to the clipboard, then removes it; marks, notifies.
    void SupprimeLieu(int nIndex);
    // Copies the place to the clipboard; no mark, no notification.
    void CopieLieu(int nIndex);
    // Overwrites the place with the clipboard when it is full; marks, notifies.
    void CollerLieu(int nIndex);
    // Inserts the clipboard place before nIndex when it is full; marks, notifies.
    void InsereEtColleLieu(int nIndex);
    // Command 32782: appends "Lieu n\xB0%d " with n = new count, n km, n*100+30 m,
    // not a stage; marks, notifies.
    void AjouteLieuNumerote();
    // Command 32781: inverts m_bFige and notifies; does not mark modified.
    void FigerDonnees();
    bool EstFige() const { return m_bFige != 0; }

    // What every change makes true before the views are told, and opening a
    // raid after its file is read: the raid begins with a departure (the first
    // place's arrival is its departure). No mark, no notification. Reading
    // never writes: the derived values read the first arrival as its
    // departure anyway.
    void AligneDepart();
    // Makes the first and the last place stages, as the statistics count
    // them (CompteEtapes). No mark, no notification.
    void MarqueEtapesExtremes();

    // ---- Columns and fields ----
    int GetNbChamps() const { return m_tabChamps.GetNbChamps(); }
    // The layout column, with entry kind and choices refreshed from the
    // catalogue; nullptr when out of range.
    CChamp* GetChamp(int nColonne);
    // Layout = the catalogue entries of preset 0 ... 3; any other number gives
    // an empty layout. Stores the number; no mark, no notification.
    void SetPresentation(int32_t nPresentation);
    // Text of field nCode at place nLieu: "bug lieu" without the place, "?" for
    // an unknown code; an empty field is not computed.
    std::string GetChampTexte(int32_t nCode, int nLieu, bool bUnites) const;
    // Enters the text into the field of layout column nColonne at place nLieu.
    void SetChampTexte(int nLieu, int nColonne, const std::string& strTexte);
    // For the file reader: empty the layout before reading the file's columns,
    // then complete them from the catalogue.
    void VideChamps() { m_tabChamps.Vide(); }
    void MetAJourDescriptions() { m_tabChamps.MetAJourDescriptions(m_tabCatalogue); }

    // ---- Derived values ----
    // Height difference of leg i; 0 for a transport leg or no leg.
    int32_t GetDenivele(int i) const;
    int32_t SommeDenivele(int b, int nArret, bool bMontee) const;
    // Single-precision sum, latest leg first.
    float SommeDistance(int b, int nArret, bool bHorsTransport) const;
    float GetDistanceTotale(bool bHorsTransport) const;
    std::string GetDistanceCumuleeTexte(int b, int nArret) const; // "%-5.1f"
    CTimeSpan SommeTemps(int b, int nArret, int nType) const;
    std::string GetTempsTexte(int b, int nArret, int nType) const;
    CTimeSpan SommePauses(int b, int nArret) const;
    CTimeSpan GetDureeTotale(int b, int nArret) const;
    std::string GetDureeTotaleTexte(int b, int nArret) const;
    std::string GetTempsSuivantTexte(int i) const;
    int32_t VitesseDenivele(int b, int nArret, bool bMontee) const;
    int32_t VitesseDeniveleTroncon(int b) const;
    float VitesseLineaire(int b, int nArret) const;
    std::string VitesseLineaireTexte(int b, int nArret) const; // "%4.1f"
    int32_t PenteDegres(int i) const;
    std::string PenteTexte(int i) const; // "%3.1f", percent
    // The stages among places 0 ... nCompte - 1, the first and the last place
    // counting as stages (as MarqueEtapesExtremes makes them).
    int CompteEtapes(int nCompte) const;
    int32_t GetAltitudeMax() const; // never below 0

    // Place i is a stage (any non-zero flag); false out of range.
    bool EstEtape(int i) const;
    // Leg i (from place i) is self-propelled; false out of range.
    bool EstTronconHorsTransport(int i) const;
    // First leg of the day ending at place b (1 ... count): the span that
    // ARRET_JOUR sums for b is legs DebutJour(b) ... b - 1. 0 out of range.
    int DebutJour(int b) const;
    // Distance from the first place to place b (0 ... count) as a forward
    // double sum, for drawing; texts use SommeDistance. 0 out of range.
    double GetAbscisseKm(int b, bool bHorsTransport) const;
    // Changes whenever the places may have changed (every writing accessor,
    // operation and notification): the key of what is computed from them.
    uint64_t GetRevision() const { return m_nRevision; }

    // Prepares the derived values on nFils threads so that the field texts can
    // then be read from that many threads at once, as long as nothing writes.
    void PrepareLecturesParalleles(int nFils) const { Derivees().Complete(nFils); }

    // Changes whenever the count, the order, a stage flag or a depth of the
    // places may have changed: a list of filtered rows is good while it stays.
    uint64_t RevisionLignes() const
    {
        (void)Derivees();
        return m_nRevision + m_nChangementsLignes;
    }

    // ---- Data ----
    // The 42 fields: one catalogue built once, shared by every document.
    const CTabChamp& m_tabCatalogue;
    CTime m_tDebut;
    int32_t m_bFige = 0;
    int32_t m_bPressePapierPlein = 0;
    CLieu m_lieuPressePapier;
    CTabChamp m_tabChamps;    // column layout, stored in the file
    int32_t m_nPresentation = PRESENTATION_RANDONNEE;

  protected:
    // Writes through a pointer kept across a derived read are seen here.
    void AvantMiseAJour() override;

  private:
    static const CTabChamp& Catalogue();
    static CTabChamp ConstruitCatalogue();
    // Marks modified and notifies the views.
    void Modifie();
    // The list changed (count or order): the derived values are rebuilt on the next request.
    void Invalide() { ++m_nRevision; }
    // Place i is about to be written in place: its derived values are brought
    // up to date on the next request, and again at the next few notifications.
    void Touche(int i);
    void MetAJour(int i) const;
    const CInstantane& Derivees() const;
    // First leg of the span ending at b for a stop code (nArret < b, b >= 1).
    int DebutSpan(int b, int nArret) const;

    std::vector<std::unique_ptr<CLieu>> m_tabLieux;
    uint64_t m_nRevision = 0;
    mutable uint64_t m_nRevisionDerivees = ~uint64_t(0);
    mutable CInstantane m_derivees;
    // Places taken for writing, read again at each notification for a few of them.
    struct SEcrit {
        int m_nLieu;
        int m_nAge;      // notifications since it was taken
        bool m_bAttente; // not read by the snapshot since it was taken
    };
    mutable std::vector<SEcrit> m_tabEcrits;
    mutable bool m_bEcritsEnAttente = false; // some entry is m_bAttente
    mutable uint64_t m_nChangementsLignes = 0;
};
