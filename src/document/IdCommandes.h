#pragma once
// Numbers of the application's commands (menus, toolbars, accelerators).
// The framework's standard ones are in platform/IdStandard.h.
#include "platform/IdStandard.h"

enum : int {
    // Document windows (toolbars, menus and templates share these ids).
    IDR_MAINFRAME = 2,
    IDR_SENTOLTYPE = 3, // data window
    IDR_ALTIGRAPH = 4,
    IDR_STATISTIQUES = 5,
    IDR_RAID = 121,

    // Place lines (data window).
    ID_EDITION_SUPPRIMER = 32769,
    ID_EDITION_INSERER = 32770,
    ID_EDITION_INSERER_COLLER = 32771,
    ID_EDITION_AJOUT_FIN = 32782, // "Inserrer à la &fin"
    ID_EDITION_FIGER = 32781,     // "&Figer les données"
    ID_EDITION_EDITER = 32783,
    ID_EDITION_SAISIE_SIMPLIFIEE = 32784,
    ID_EDITION_SAISIE_SUUNTO = 32876,
    ID_EDITION_INVERSER = 32862,

    // Open-view commands ("&Présentation").
    ID_PRESENTATION_DONNEES = 32772,
    ID_PRESENTATION_ALTIGRAPH = 32773,
    ID_PRESENTATION_STATISTIQUES = 32774,
    ID_PRESENTATION_RAID = 32886,

    // Column presets and data options ("&Données").
    ID_DONNEES_RANDONNEE = 32776,
    ID_DONNEES_FOND = 32777,
    ID_DONNEES_MIXTE = 32778,
    ID_DONNEES_VELO = 32826,
    ID_DONNEES_PERSONALISEE = 32779,
    ID_DONNEES_ETAPES = 32785,
    ID_DONNEES_LEGENDE = 32875,

    // Schedule tools.
    ID_CALCUL_LINEAIRE = 32837,
    ID_CALCUL_ASCENSIONNELLE = 32835,
    ID_HORAIRE_RESET = 32860,
    ID_HORAIRE_DECALER = 32861,
    ID_EXTRAPOLER_DENIVELEES = 32870,
    ID_EXTRAPOLER_DISTANCE = 32872,
    ID_CALCUL_CALIBRER = 32920, // "Calibrer d'après mes traces..."
    ID_CALCUL_ETAPES = 32921,   // "Répartir en étapes..."

    // Files.
    ID_FICHIER_MSDOS = 32867,
    ID_FICHIER_TXT = 32865,
    ID_FICHIER_GPX = 32900, // "Importer une trace GPX..."
    ID_FICHIER_EXPORT_GPX = 32931, // "Exporter en GPX..."
    ID_FICHIER_CSV = 32932,        // "Enregistrer en .csv"
    ID_AIDE = 32866,

    // Grid columns (column menu).
    ID_COLONNE_SUPPRIMER = 61216,
    ID_COLONNE_INSERER = 61220,

    // Altigraph: axis against distance or time.
    ID_ALTI_DISTANCE = 32884,
    ID_ALTI_TEMPS = 32885,
    // Altitude scale.
    ID_ECHELLE_ALTI_OPTIMALE = 32802,
    ID_ECHELLE_ALTI_9000 = 32803,
    ID_ECHELLE_ALTI_7000 = 32804,
    ID_ECHELLE_ALTI_5000 = 32805,
    ID_ECHELLE_ALTI_4000 = 32806,
    ID_ECHELLE_ALTI_3000 = 32807,
    ID_ECHELLE_ALTI_2000 = 32808,
    // Altitude legend.
    ID_LEGENDE_ALTI_500 = 32828,
    ID_LEGENDE_ALTI_1000 = 32829,
    // Distance scale.
    ID_ECHELLE_DIST_HORS_KM = 32801,
    ID_ECHELLE_DIST_OPTIMALE = 32800,
    ID_ECHELLE_DIST_50 = 32823,
    ID_ECHELLE_DIST_75 = 32824,
    ID_ECHELLE_DIST_100 = 32821,
    ID_ECHELLE_DIST_150 = 32822,
    ID_ECHELLE_DIST_200 = 32825,
    // Distance legend.
    ID_LEGENDE_DIST_5 = 32830,
    ID_LEGENDE_DIST_10 = 32831,
    ID_LEGENDE_DIST_20 = 32832,
    ID_LEGENDE_DIST_50 = 32873,
    ID_LEGENDE_DIST_100 = 32874,
    ID_LEGENDE_HAUTEUR = 32833,
    // Time scale.
    ID_ECHELLE_TEMPS_OPTIMALE = 32883,
    ID_ECHELLE_TEMPS_2 = 32878,
    ID_ECHELLE_TEMPS_4 = 32879,
    ID_ECHELLE_TEMPS_6 = 32880,
    ID_ECHELLE_TEMPS_8 = 32881,
    ID_ECHELLE_TEMPS_12 = 32882,
    ID_ALTI_AFFICHER_DONNEES = 32841,
};
