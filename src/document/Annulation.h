#pragma once
// Undo and redo of a raid's changes. A change is recorded as one step: the
// places [a, b) it replaced and the places that replaced them, plus the
// raid's header (start time, frozen flag, preset, column layout) when that
// changed. A step that keeps the number of places stores, for each place
// that changed, only the members that changed (one typed value costs a few
// bytes); one that adds or removes places stores the two ranges whole. States
// are read and written through the raid's public accessors only.
//
// The steps live on a QUndoStack held by CPileAnnulation, which keeps their
// total size under a byte limit by dropping the oldest ones.
#include "model/SentolyDoc.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The raid's values outside its places.
struct SEnteteRaid {
    int32_t m_tDebut = 0;
    int32_t m_bFige = 0;
    int32_t m_nPresentation = 0;
    CTabChamp m_tabChamps;

    static SEnteteRaid Lit(const CSentolyDoc& doc);
    void Applique(CSentolyDoc& doc) const;
    bool operator==(const SEnteteRaid& autre) const;
    size_t Octets() const;
};

// The state before a change: places [nDebut, nFin) and the header.
class CCaptureRaid
{
  public:
    CCaptureRaid(const CSentolyDoc& doc, int nDebut, int nFin);
    // Taken after a change of one place that left the header alone: pAvant
    // is the place before the change, nullptr when the change appended it.
    static CCaptureRaid ApresCoup(const CSentolyDoc& doc, int nLieu, const CLieu* pAvant);
    // The range clipped to the raid.
    int Debut() const { return m_nDebut; }
    int Fin() const { return m_nFin; }
    // For a change that removed every place of a range starting at the first
    // one: takes in the place that became first (unchanged by the change, so
    // its state now is its state before), which the change's alignment of the
    // first arrival may then write.
    // Widens only what the capture covers, never what it holds: const.
    void CouvrePremier(const CSentolyDoc& doc) const;

  private:
    friend class CEtapeRaid;
    int m_nDebut;
    mutable int m_nFin;
    int m_nNbLieux; // count of the raid when captured
    mutable std::vector<CLieu> m_tabAvant;
    SEnteteRaid m_entete;
};

// One recorded change, able to put the raid back before or after it.
class CEtapeRaid
{
  public:
    // What the raid now holds, compared with what avant took; nullptr when
    // nothing changed.
    static std::unique_ptr<CEtapeRaid> Compare(const CCaptureRaid& avant, const CSentolyDoc& doc);

    // Sets the raid to its state before (bApres false) or after the change;
    // no mark, no notification.
    void Applique(CSentolyDoc& doc, bool bApres) const;
    // Bytes held by the step.
    size_t Octets() const;

  private:
    int m_nDebut = 0;
    int m_nNbAvant = 0; // places of the range before the change
    int m_nNbApres = 0; // and after it
    // Same count: per changed place, its offset, the mask of changed members,
    // their values before then after. Otherwise m_octetsAvant and
    // m_octetsApres hold every place of each range.
    std::string m_octetsDiff;
    std::string m_octetsAvant;
    std::string m_octetsApres;
    std::unique_ptr<SEnteteRaid> m_pEnteteAvant; // null when the header is unchanged
    std::unique_ptr<SEnteteRaid> m_pEnteteApres;
};

class CPileAnnulation : public QObject
{
    Q_OBJECT
  public:
    static constexpr size_t LIMITE_DEFAUT = size_t(64) << 20;

    explicit CPileAnnulation(CSentolyDoc& doc, QObject* pParent = nullptr);
    ~CPileAnnulation() override;

    // Records a change already made to the raid (nothing is applied now).
    // strNom names it after "Annuler " / "Rétablir ". False when the raid
    // holds what avant took (nothing recorded).
    bool Enregistre(const QString& strNom, const CCaptureRaid& avant);

    bool PeutAnnuler() const { return m_pile.canUndo(); }
    bool PeutRetablir() const { return m_pile.canRedo(); }
    // Undo and redo notify the views and set the modified mark to whether the
    // raid differs from its saved state.
    void Annule();
    void Retablit();
    // "Annuler la saisie de ALTI", or "" when there is nothing to undo.
    QString TexteAnnuler() const;
    QString TexteRetablir() const;

    // The raid as it is now is the saved one.
    void MarqueEnregistre() { m_pile.setClean(); }
    bool EstEnregistre() const { return m_pile.isClean(); }
    // Forgets every step (a raid just read from a file).
    void Vide();

    // Bytes held by the steps, and the limit beyond which the oldest go.
    size_t Octets() const { return m_nOctets; }
    size_t Limite() const { return m_nLimite; }
    void SetLimite(size_t nOctets);
    int NbEtapes() const { return m_pile.count(); }
    int Index() const { return m_pile.index(); }

    const QUndoStack& Pile() const { return m_pile; }

  signals:
    void Change();

  private:
    class CCommande;
    friend class CCommande;
    void Elague();
    void Pousse(std::shared_ptr<const CEtapeRaid> pEtape, const QString& strNom);
    void Deplace(bool bAnnule);

    CSentolyDoc& m_doc;
    QUndoStack m_pile;
    size_t m_nOctets = 0;
    size_t m_nLimite = LIMITE_DEFAUT;
    bool m_bSilence = false; // pushing or rebuilding: the commands apply nothing
};
