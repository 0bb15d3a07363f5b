#pragma once
// A field descriptor: one of the 42 values that can be shown for a place, in
// the catalogue or as a column of the layout. Texts are Windows-1252 bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Entry kinds (m_nSaisie).
constexpr int32_t SAISIE_CALCULEE = 0;
constexpr int32_t SAISIE_TAPEE = 1;
constexpr int32_t SAISIE_CHOIX = 2;
constexpr int32_t SAISIE_BASCULE = 3;

// Alignments (m_nAlignement).
constexpr int32_t ALIGNE_GAUCHE = 0;
constexpr int32_t ALIGNE_CENTRE = 1;
constexpr int32_t ALIGNE_DROITE = 2;

class CChamp
{
  public:
    CChamp() = default;
    CChamp(int32_t nCode, std::string strTitre, int32_t nLargeur);

    int32_t m_nCode = 0;    // 1 ... 42
    std::string m_strTitre; // column title, may be renamed
    int32_t m_nLargeur = 0; // width in characters
    int32_t m_bRandonnee = 0;
    int32_t m_bFond = 0;
    int32_t m_bMixte = 0;
    int32_t m_bVelo = 0;
    int32_t m_nSaisie = SAISIE_CALCULEE;
    // The catalogue's text, of static storage: a column refers to it, never copies it.
    std::string_view m_strDescription = "";
    std::vector<std::string> m_tabChoix; // choice list of SAISIE_CHOIX
    int32_t m_bAuLieu = 1;               // 1 the place, 0 the leg to the next place
    int32_t m_nAlignement = ALIGNE_GAUCHE;
};
