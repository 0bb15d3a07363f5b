#pragma once
// The bitmaps shared by the graphic views: the lodging and vehicle icons and
// the 10 x 10 leg icons of the raid view, compiled into the program.
// Each icon is known by its resource number and kept once, loaded on first use.
#include <QImage>

#include <string>

// Lodging icons.
constexpr int IDB_SAC_COUCHAGE = 113; // 11 x 11, "Bivouac" and any other text
constexpr int IDB_TENTE = 112;        // 11 x 11, "Tente"
constexpr int IDB_REFUGE = 114;       // 15 x 15, "Refuge"
constexpr int IDB_REFUGE_GARDE = 116; // 15 x 15, "Ref Gardé"
constexpr int IDB_HOTEL = 117;        // 18 x 18, "Hotel"
// Vehicle icons.
constexpr int IDB_VOITURE = 140; // 18 x 9, "Voiture" and "Taxi"
constexpr int IDB_CAR = 142;     // 21 x 10, "Car"
constexpr int IDB_TRAIN = 143;   // 20 x 11, "Train"
constexpr int IDB_TELESKI = 146; // 12 x 14, "Téleski"
constexpr int IDB_BENNE = 141;   // 9 x 13, any other transport
// Leg icons of the raid view, 10 x 10: marker stone, rising and falling arrow,
// clock, then six blank ones.
constexpr int IDB_BORNE = 148;
constexpr int IDB_MONTEE = 149;
constexpr int IDB_DESCENTE = 150;
constexpr int IDB_HORLOGE = 151;
constexpr int IDB_PREMIERE_ICONE_RAID = 148;
constexpr int NB_ICONES_RAID = 10; // 148 ... 157

// The icon of that resource number (a null image for an unknown number).
const QImage& IconeRaid(int nRessource);
// An icon of IconeRaid as a screen of that pixel ratio shows it: the bitmap
// itself at ratio 1 (or without a drawing in lines), above it the icon's
// SVG drawing rendered at the ratio (drawn at the bitmap's size).
const QImage& IconePourRapport(const QImage& icone, qreal rRapport);

// Resource of a lodging text (m_strCouchage) and of a means of travel that
// is not self-propelled (m_strDeplacement), matched exactly (Windows-1252 bytes).
int RessourceCouchage(const std::string& strCouchage);
int RessourceDeplacement(const std::string& strDeplacement);
