/*
 * Gives a place its starting values and converts its times and figures from and to text.
 * SetArriveeTexte has to run before SetDepartTexte, which may copy the arrival; a later change of
 * arrival does not reach the departure.
 */
#include "model/Lieu.h"

#include "model/Texte.h"

CLieu::CLieu()
    : m_strNom("lieu ?"), m_nProfondeur(0), m_bEtape(0), m_strRestauration("Sac"), m_strCouchage("Tente"),
      m_strDeplacement("Ski"), m_nAltitude(0), m_fDistance(1.0f), m_strLeader("leader ?"),
      m_dLatitude(std::numeric_limits<double>::quiet_NaN()), m_dLongitude(std::numeric_limits<double>::quiet_NaN())
{
}

void CLieu::Copie(const CLieu& source)
{
    *this = source;
}

void CLieu::SetPosition(double dLatitude, double dLongitude)
{
    m_dLatitude = dLatitude;
    m_dLongitude = dLongitude;
}

void CLieu::EffacePosition()
{
    SetPosition(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
}

std::string CLieu::GetAltitudeTexte() const
{
    return FormateEntier(m_nAltitude, -4);
}

std::string CLieu::GetDistanceTexte() const
{
    return FormateDecimal1(double(m_fDistance), -4);
}

bool CLieu::EstHorsTransport() const
{
    return m_strDeplacement == "Ski" || m_strDeplacement == "Marche" || m_strDeplacement == "Velo";
}

void CLieu::SetArriveeTexte(const std::string& strTexte)
{
    m_tsArrivee = TexteVersTemps(strTexte);
}

void CLieu::SetDepartTexte(const std::string& strTexte)
{
    m_tsDepart = TexteVersTemps(strTexte);
    // A departure of exactly midnight also totals 0 seconds, so it too is replaced.
    if (m_tsDepart.GetTotalSeconds() == 0)
        m_tsDepart = m_tsArrivee;
}

CTimeSpan CLieu::GetPause() const
{
    CTimeSpan ts = m_tsDepart - m_tsArrivee;
    // Arriving at 18:00 and leaving at 08:00 gives -10 h; the added 86400 s makes it 14 h.
    if (m_bEtape)
        ts += CTimeSpan(86400);
    return ts;
}
