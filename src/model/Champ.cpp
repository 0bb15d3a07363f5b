/*
 * Sets code, title and width; other members keep their in-class defaults.
 */
#include "model/Champ.h"

#include <utility>

CChamp::CChamp(int32_t nCode, std::string strTitre, int32_t nLargeur)
    : m_nCode(nCode), m_strTitre(std::move(strTitre)), m_nLargeur(nLargeur)
{
}
