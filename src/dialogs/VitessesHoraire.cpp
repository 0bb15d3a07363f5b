/*
 * Keeps the walker's speeds and pause in the profile store and gives them back checked one by one,
 * so that a bad entry costs only its own default. Lit starts from a default SVitesses and
 * overwrites what passes; Enregistre writes the entries and Oublie erases them, which makes the
 * next Lit fall back to the defaults. The button added by AjouteBoutonOrigine shows those defaults
 * and calls Oublie at once.
 */
#include "dialogs/VitessesHoraire.h"

#include "base/Validation.h"
#include "platform/Dialogue.h"
#include "platform/Langue.h"
#include "platform/Profil.h"

#include <QLineEdit>
#include <QPushButton>

namespace
{

const QString SECTION = QStringLiteral("Allure");
const QString LINEAIRE = QStringLiteral("Lineaire"), MONTEE = QStringLiteral("Montee"),
              DESCENTE = QStringLiteral("Descente"), PAUSE = QStringLiteral("Pause");

} // namespace

SVitesses CVitessesHoraire::Lit()
{
    SVitesses v;
    bool bOk = false;
    const float fLineaire = CProfil::GetProfileString(SECTION, LINEAIRE).toFloat(&bOk);
    // Within what both dialogs accept.
    if (bOk && fLineaire >= VITESSE_LINEAIRE_MIN && fLineaire <= VITESSE_LINEAIRE_MAX_LINEAIRE)
        v.m_fLineaire = fLineaire;
    // -1 stands for a missing entry; it must stay outside the accepted range, or it would be taken
    // as a speed.
    const int nMontee = CProfil::GetProfileInt(SECTION, MONTEE, -1);
    if (nMontee >= VITESSE_VERTICALE_MIN && nMontee <= VITESSE_VERTICALE_MAX)
        v.m_fMontee = float(nMontee);
    const int nDescente = CProfil::GetProfileInt(SECTION, DESCENTE, -1);
    if (nDescente >= VITESSE_VERTICALE_MIN && nDescente <= VITESSE_VERTICALE_MAX)
        v.m_fDescente = float(nDescente);
    const int nPause = CProfil::GetProfileInt(SECTION, PAUSE, -1);
    if (nPause >= PAUSE_MIN && nPause <= PAUSE_MAX)
        v.m_nPause = nPause;
    return v;
}

bool CVitessesHoraire::Enregistre(const SVitesses& v)
{
    // The linear speed keeps one decimal (4.26 is stored as 4.3), the vertical ones lose theirs
    // (412.7 becomes 412). The first write that fails stops the rest, and those already made stay.
    return CProfil::WriteProfileString(SECTION, LINEAIRE, QString::number(double(v.m_fLineaire), 'f', 1)) &&
           CProfil::WriteProfileInt(SECTION, MONTEE, int(v.m_fMontee)) &&
           CProfil::WriteProfileInt(SECTION, DESCENTE, int(v.m_fDescente)) &&
           CProfil::WriteProfileInt(SECTION, PAUSE, v.m_nPause);
}

void CVitessesHoraire::Oublie()
{
    for (const QString& str : {LINEAIRE, MONTEE, DESCENTE, PAUSE})
        CProfil::Efface(SECTION, str);
    CProfil::Synchronise();
}

void CVitessesHoraire::AjouteBoutonOrigine(CDialogue& dlg, int x, int y, int nIdLineaire, int nIdMontee,
                                           int nIdDescente, int nIdPause)
{
    QPushButton* pBouton = dlg.AjouteBouton(IDC_VALEURS_ORIGINE, CTr::tr("Valeurs d'origine"), x, y, 124, 14);
    QObject::connect(pBouton, &QPushButton::clicked, &dlg,
                     [&dlg, nIdLineaire, nIdMontee, nIdDescente, nIdPause] {
                         const SVitesses defauts;
                         const auto affiche = [&dlg](int nId, float f) {
                             // An id of -1 finds no control, and its figure is skipped.
                             if (auto* pEdition = dlg.Controle<QLineEdit>(nId))
                                 pEdition->setText(QString::fromStdString(Validation::TexteFloat(f)));
                         };
                         affiche(nIdLineaire, defauts.m_fLineaire);
                         affiche(nIdMontee, defauts.m_fMontee);
                         affiche(nIdDescente, defauts.m_fDescente);
                         affiche(nIdPause, float(defauts.m_nPause));
                         // Erased on the click itself, so leaving the dialog by Cancel does not
                         // bring the figures back.
                         Oublie();
                     });
}
