#pragma once
// Where everything of the altigraph goes, computed without drawing: the frame
// and its scales, the handles, the grid and tick positions, the place lines
// and their icons, the labels to write and the profile line. The painters of
// the view draw these lists layer by layer.
//
// Every list is reduced per device column: of the places that fall in one
// column only what can show is kept (the extremes of the profile line, the
// last label and icon of each kind), so that drawing costs the width of the
// picture, not the length of the raid. Where no two places share a column
// nothing is dropped and the picture is the one every place would draw.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

class CSentolyDoc;

// The view's settings the layout depends on (see CSentolyViewAlti).
struct SReglagesAlti {
    int32_t nEchelleAltitude = -1; // axis top in m; -1 optimal, -3 fitted to the raid
    int32_t nLegendeAltitude = 1000;
    bool bEnDistance = true;
    int32_t nEchelleDistance = -1; // km; -1 optimal, -2 equal spacing
    int32_t nLegendeDistance = 10;
    int32_t nEchelleTemps = -1; // hours; -1 optimal
    bool bAfficheDonnees = true;
    int32_t nHauteurNoms = 100;
    int32_t nDecalageDonnees = 5;

    bool operator==(const SReglagesAlti&) const = default;
};

// Altitude axis fitted to the raid's lowest and highest places.
constexpr int32_t ECHELLE_ALTI_AJUSTEE = -3;
// Width of the gap a night takes on a time axis of several days, pixels.
constexpr int LARGEUR_NUIT = 30;

struct SMiseEnPageAlti {
    // Frame (device pixels) and altitude scale.
    int64_t W = 0, H = 0, xR = 0, yB = 0, yT = 0;
    int64_t nAltitudeBas = 0;  // altitude at the horizontal axis
    int64_t nAltitudeHaut = 0; // altitude at the top of the graph
    float sy = 0.0f;
    bool bEgal = false;  // equal spacing: dotted place lines, no km ticks
    bool bJours = false; // time axis of several days, nights as gaps
    int32_t nDecalageDonnees = 5; // as corrected (too close to the top: 5)
    QRect rectPoigneeNoms, rectPoigneeDonnees;

    struct SGraduation {
        int nPosition;        // y of an altitude line, x of a tick
        std::string strTexte; // "%d", "%dh"
    };
    std::vector<SGraduation> tabAltitudes; // altitude lines, in drawing order
    std::vector<SGraduation> tabGraduations; // horizontal axis ticks
    struct SNuit {
        int x0, x1; // the axis is broken from x0 to x1
        int nJour;  // the day that starts after it
    };
    std::vector<SNuit> tabNuits;

    // Place lines, in order; a stage that is not the last place adds a line
    // one column right and its lodging icon (that of place nIcone).
    struct SLigneLieu {
        int x;
        bool bDouble;
        int nIcone;
    };
    std::vector<SLigneLieu> tabLignes;
    int yIcones = 0; // top of the lodging icons

    // Labels written upwards from (x, y), at most nLongueur pixels long
    // (-1: no limit): names, then data labels of the legs and the days.
    enum ESorte { ETIQUETTE_NOM, ETIQUETTE_TRONCON, ETIQUETTE_JOUR };
    struct SEtiquette {
        int x, y, nLongueur;
        int i, k; // place, previous main place
        ESorte nSorte;
    };
    std::vector<SEtiquette> tabNoms;
    std::vector<SEtiquette> tabDonnees;

    // The profile line, one entry per device column it passes in turn: it
    // comes in at (x, yEntree) from the previous entry (dotted for a
    // transport leg, not at all after a night), spans yMin ... yMax within
    // the column and leaves from (x, ySortie). The last point of the line
    // is not drawn.
    struct SColonneProfil {
        int x;
        int yEntree, ySortie, yMin, yMax;
        bool bTransport; // the leg coming in
        bool bSaut;      // nothing comes in (first entry, start of a day)
        bool bInterneTransport; // the legs within the column are all transport legs
    };
    std::vector<SColonneProfil> tabProfil;
    struct SIcone {
        int x, y;
        int nLieu; // the vehicle of the leg leaving that place
    };
    std::vector<SIcone> tabVehicules; // centred on x, top at y

    // The row of an altitude.
    int64_t YAltitude(int64_t nAltitude) const { return yB - Tronque(float(nAltitude - nAltitudeBas) * sy); }

    // Coordinates are computed in 64 bits and handed to the painter within
    // this range, so absurd altitudes or distances neither overflow nor hang.
    static constexpr int64_t PIXEL_MAX = int64_t(1) << 29;
    static int Px(int64_t n) { return static_cast<int>(std::clamp(n, -PIXEL_MAX, PIXEL_MAX)); }
    // Truncation toward zero; NaN gives 0 and huge values saturate.
    static int64_t Tronque(float f)
    {
        if (std::isnan(f))
            return 0;
        return static_cast<int64_t>(std::clamp(f, -1e15f, 1e15f));
    }
};

// The layout of doc's altigraph on a device of that size. bReduit keeps per
// column only what can show; without it every place adds its entries (the
// reference the reduced layout is checked against).
SMiseEnPageAlti MiseEnPageAlti(CSentolyDoc& doc, QSize taille, const SReglagesAlti& reglages,
                               bool bReduit = true);
