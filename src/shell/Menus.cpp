#include "Menus.h"

#include "platform/TableCommandes.h"
#include "document/IdCommandes.h"
#include "platform/Langue.h"

namespace
{

using E = SElementMenu;

E C(int nId, const QString& str)
{
    return E::Cmd(nId, str);
}
E S()
{
    return E::Sep();
}
E P(const QString& str, QList<E> tab, bool bFenetres = false)
{
    return E::Sous(str, std::move(tab), bFenetres);
}
E Grise(const QString& str)
{
    return {E::Grise, 0, str, {}, false};
}
E Inerte(const QString& str)
{
    return {E::Inerte, 0, str, {}, false};
}

E Aide()
{
    return P(CTr::tr("&?"), {C(ID_APP_ABOUT, CTr::tr("&A propos de SENTOLY...")), C(ID_AIDE, CTr::tr("Aide ..."))});
}

E FenetreDocument()
{
    return P(CTr::tr("&Fenêtre"),
             {C(ID_WINDOW_CASCADE, CTr::tr("&Cascade")), C(ID_WINDOW_TILE_HORZ, CTr::tr("&Mosaique")),
              C(ID_WINDOW_ARRANGE, CTr::tr("&Réorganiser les icones")), S(), C(ID_VIEW_TOOLBAR, CTr::tr("Barre d'&outils")),
              C(ID_VIEW_STATUS_BAR, CTr::tr("Barre de &status"))},
             true);
}

E Nouveau()
{
    return C(ID_FILE_NEW, CTr::tr("&Nouveau ...\tCtrl+N"));
}
E Ouvrir()
{
    return C(ID_FILE_OPEN, CTr::tr("&Ouvrir...\tCtrl+O"));
}

QList<E> Impression()
{
    return {C(ID_FILE_PRINT, CTr::tr("&Imprimer...\tCtrl+I")), C(ID_FILE_PRINT_PREVIEW, CTr::tr("&Aperçu avant impression")),
            C(ID_FILE_PAGE_SETUP, CTr::tr("&Mise en page")), C(ID_FILE_PRINT_SETUP, CTr::tr("&Configuration Imprimante..."))};
}

// "&Fichier" of the altigraph, statistics and raid graphic windows.
E FichierVue()
{
    QList<E> tab{Nouveau(),
                 Ouvrir(),
                 C(ID_FILE_CLOSE, CTr::tr("&Fermer")),
                 C(ID_FILE_SAVE, CTr::tr("&Enregistrer\tMaj+F12")),
                 C(ID_FILE_SAVE_AS, CTr::tr("Enr&egistrer sous ...\tF12")),
                 S()};
    tab += Impression();
    tab += {S(), C(ID_FILE_MRU_FILE1, CTr::tr("Recent File")), S(), C(ID_APP_EXIT, CTr::tr("&Quitter"))};
    return P(CTr::tr("&Fichier"), tab);
}

E PresentationVue()
{
    return P(CTr::tr("&Présentation"),
             {C(ID_PRESENTATION_DONNEES, CTr::tr("&Données\tAlt+D")),
              C(ID_PRESENTATION_ALTIGRAPH, CTr::tr("&Altigraph\tAlt+A")), C(ID_PRESENTATION_RAID, CTr::tr("&Raid")),
              C(ID_PRESENTATION_STATISTIQUES, CTr::tr("&Statistiques\tAlt+S")), C(ID_PRESENTATION_CARTE, CTr::tr("&Carte"))});
}

QList<E> Menu2()
{
    return {
        P(CTr::tr("&Fichier"), {Nouveau(), Ouvrir(), S(), C(ID_FILE_PRINT_SETUP, CTr::tr("&Configuration imprimante...")),
                        S(), C(ID_FILE_MRU_FILE1, CTr::tr("Recent File")), S(), C(ID_APP_EXIT, CTr::tr("&Quitter\tAlt+F4"))}),
        P(CTr::tr("&Fenêtre"), {C(ID_VIEW_TOOLBAR, CTr::tr("Barre d'&outils")), C(ID_VIEW_STATUS_BAR, CTr::tr("Barre de &status"))}),
        Aide()};
}

QList<E> Menu3()
{
    QList<E> tabFichier{Nouveau(),
                        Ouvrir(),
                        C(ID_FILE_CLOSE, CTr::tr("&Fermer")),
                        S(),
                        C(ID_FILE_SAVE, CTr::tr("&Enregistrer\tMaj+F12")),
                        C(ID_FILE_SAVE_AS, CTr::tr("Enr&egistrer sous ...\tF12")),
                        S(),
                        P(CTr::tr("Conversions ..."), {C(ID_FICHIER_MSDOS, CTr::tr("Charger une version MS-DOS")),
                                               C(ID_FICHIER_GPX, CTr::tr("Importer une trace GPX...")),
                                               C(ID_FICHIER_TXT, CTr::tr("&Enregistrer en .txt")),
                                               C(ID_FICHIER_CSV, CTr::tr("Enregistrer en .csv")),
                                               C(ID_FICHIER_EXPORT_GPX, CTr::tr("Exporter en GPX..."))}),
                        S()};
    tabFichier += Impression();
    tabFichier += {S(), C(ID_FILE_MRU_FILE1, CTr::tr("Recent File")), S(), C(ID_APP_EXIT, CTr::tr("&Quitter"))};
    return {
        P(CTr::tr("&Fichier"), tabFichier),
        P(CTr::tr("&Edition"),
          {C(ID_EDIT_UNDO, CTr::tr("&Annuler\tCtrl+Z")), C(ID_EDIT_REDO, CTr::tr("&Rétablir\tCtrl+Y")), S(), C(ID_EDITION_EDITER, CTr::tr("&Editer")),
           C(ID_EDITION_SAISIE_SIMPLIFIEE, CTr::tr("Saisie simplifiée")),
           C(ID_EDITION_SAISIE_SUUNTO, CTr::tr("Saisie type Suunto")), S(), C(ID_EDIT_COPY, CTr::tr("Co&pier\tCtrl+C")),
           C(ID_EDITION_SUPPRIMER, CTr::tr("&Supprimer")), C(ID_EDITION_INSERER, CTr::tr("&Inserrer")),
           C(ID_EDITION_INSERER_COLLER, CTr::tr("I&nserrer et coller")),
           C(ID_EDITION_AJOUT_FIN, CTr::tr("Inserrer à la &fin")), S(), C(ID_EDITION_FIGER, CTr::tr("&Figer les données")),
           C(ID_EDITION_INVERSER, CTr::tr("&Inverser"))}),
        P(CTr::tr("&Présentation"),
          {C(ID_PRESENTATION_DONNEES, CTr::tr("&Données\tAlt+D")), C(ID_PRESENTATION_ALTIGRAPH, CTr::tr("&Graphique\tAlt+G")),
           C(ID_PRESENTATION_RAID, CTr::tr("&Raid")), C(ID_PRESENTATION_STATISTIQUES, CTr::tr("&Statistiques\tAlt+S")),
           C(ID_PRESENTATION_CARTE, CTr::tr("&Carte"))}),
        P(CTr::tr("&Données"),
          {C(ID_DONNEES_RANDONNEE, CTr::tr("&Randonnée")), C(ID_DONNEES_FOND, CTr::tr("&Fond")),
           C(ID_DONNEES_MIXTE, CTr::tr("&Mixte")), C(ID_DONNEES_VELO, CTr::tr("&Velo")),
           C(ID_DONNEES_PERSONALISEE, CTr::tr("&Personalisée ...")), S(), C(ID_DONNEES_ETAPES, CTr::tr("&Que les étapes")),
           C(ID_DONNEES_LEGENDE, CTr::tr("&Légende du graphique")), S(),
           P(CTr::tr("&Calcul..."), {C(ID_CALCUL_LINEAIRE, CTr::tr("Vitesse &linéaire ...")),
                             C(ID_CALCUL_ASCENSIONNELLE, CTr::tr("Vitesse &ascentionnelle...")),
                             C(ID_CALCUL_CALIBRER, CTr::tr("Calibrer d'après mes traces...")),
                             C(ID_CALCUL_ETAPES, CTr::tr("Répartir en étapes..."))}),
           C(ID_HORAIRE_RESET, CTr::tr("&Reset des heures")), C(ID_HORAIRE_DECALER, CTr::tr("&Décaler l'heure de départ")),
           P(CTr::tr("&Extrapoler l'horaire"), {C(ID_EXTRAPOLER_DISTANCE, CTr::tr("en se basant sur la &distance")),
                                        C(ID_EXTRAPOLER_DENIVELEES, CTr::tr("&en se basant sur les dénivellées"))})}),
        FenetreDocument(),
        Aide()};
}

QList<E> Menu4()
{
    return {
        FichierVue(),
        Grise(CTr::tr("&Edition")),
        PresentationVue(),
        P(CTr::tr("&Altigraph"),
          {C(ID_ALTI_DISTANCE, CTr::tr("Altitude en fonction de la distance")),
           C(ID_ALTI_TEMPS, CTr::tr("Altitude en fonction du temps")), S(),
           P(CTr::tr("&Echelle altitude"),
             {C(ID_ECHELLE_ALTI_OPTIMALE, CTr::tr("&Optimale")), C(ID_ECHELLE_ALTI_9000, CTr::tr("&9000 m")),
              C(ID_ECHELLE_ALTI_7000, CTr::tr("&7000 m")), C(ID_ECHELLE_ALTI_5000, CTr::tr("&5000 m")),
              C(ID_ECHELLE_ALTI_4000, CTr::tr("&4000 m")), C(ID_ECHELLE_ALTI_3000, CTr::tr("&3000 m")),
              C(ID_ECHELLE_ALTI_2000, CTr::tr("&2000 m")), C(ID_ECHELLE_ALTI_AJUSTEE, CTr::tr("Échelle ajustée"))}),
           P(CTr::tr("&Légende Altitude"), {C(ID_LEGENDE_ALTI_500, CTr::tr("&500m")), C(ID_LEGENDE_ALTI_1000, CTr::tr("&1000 m"))}),
           S(),
           P(CTr::tr("Echelle &Distance"),
             {C(ID_ECHELLE_DIST_HORS_KM, CTr::tr("Distance &hors kilomètres")),
              C(ID_ECHELLE_DIST_OPTIMALE, CTr::tr("Distance &optimale")), C(ID_ECHELLE_DIST_50, CTr::tr("&50 Km")),
              C(ID_ECHELLE_DIST_75, CTr::tr("&75 Km")), C(ID_ECHELLE_DIST_100, CTr::tr("1&00 Km")),
              C(ID_ECHELLE_DIST_150, CTr::tr("&150 Km")), C(ID_ECHELLE_DIST_200, CTr::tr("&200Km"))}),
           P(CTr::tr("L&egende Distance"),
             {C(ID_LEGENDE_DIST_5, CTr::tr("&5 km")), C(ID_LEGENDE_DIST_10, CTr::tr("&10 km")),
              C(ID_LEGENDE_DIST_20, CTr::tr("&20 km")), C(ID_LEGENDE_DIST_50, CTr::tr("&50 km")),
              C(ID_LEGENDE_DIST_100, CTr::tr("1&00 km")), C(ID_LEGENDE_HAUTEUR, CTr::tr("&Hauteur légende..."))}),
           S(),
           P(CTr::tr("Echelle temps"), {C(ID_ECHELLE_TEMPS_OPTIMALE, CTr::tr("Optimale")), C(ID_ECHELLE_TEMPS_2, CTr::tr("2 heures")),
                                C(ID_ECHELLE_TEMPS_4, CTr::tr("4 heures")), C(ID_ECHELLE_TEMPS_6, CTr::tr("6 heures")),
                                C(ID_ECHELLE_TEMPS_8, CTr::tr("8 heures")), C(ID_ECHELLE_TEMPS_12, CTr::tr("12 heures"))}),
           S(), C(ID_ALTI_AFFICHER_DONNEES, CTr::tr("Afficher les données "))}),
        FenetreDocument(),
        Aide()};
}

QList<E> Menu5()
{
    return {FichierVue(), Grise(CTr::tr("&Edition")), PresentationVue(), FenetreDocument(), Aide()};
}

QList<E> Menu121()
{
    return {FichierVue(), Grise(CTr::tr("&Edition")), PresentationVue(), Inerte(CTr::tr("&Raid")), FenetreDocument(), Aide()};
}

QList<E> MenuCarte()
{
    return {
        FichierVue(),
        Grise(CTr::tr("&Edition")),
        PresentationVue(),
        P(CTr::tr("&Carte"), {C(ID_CARTE_TOUT, CTr::tr("Voir tout le raid")), S(), C(ID_CARTE_FOND, CTr::tr("Fond de carte..."))}),
        FenetreDocument(),
        Aide()};
}

void TexteMenuParDefaut(const QList<E>& tab, QMap<int, QString>& tabTextes)
{
    for (const E& e : tab) {
        if (e.m_nGenre == E::Commande && !tabTextes.contains(e.m_nId))
            tabTextes.insert(e.m_nId, e.m_strTexte);
        TexteMenuParDefaut(e.m_tabEnfants, tabTextes);
    }
}

struct SChaine {
    int m_nId;
    const char* m_sz;
};

// The string of each command: status text, then after "\n" the tool tip.
const SChaine s_tabChaines[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("Sentoly", "Créer un nouveau document\nNouveau document")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Sentoly", "Ouvrir un document existant\nOuvrir")},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("Sentoly", "Ferme le document courant")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Sentoly", "Enregistre le document actif\nEnregistrer")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Sentoly", "Enregistre le document courant sous un autre nom")},
    {ID_FILE_PAGE_SETUP, QT_TRANSLATE_NOOP("Sentoly", "Mise en page pour impression")},
    {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Sentoly", "Changement d'imprimante et parametres d'impression")},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Sentoly", "Imprime le document courant\nImprimer")},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Sentoly", "Aperçu du document courant avant impression\nAperçu")},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Sentoly", "Ouvrir ce document")},
    {ID_FILE_MRU_FILE2, QT_TRANSLATE_NOOP("Sentoly", "Ouvrir ce document")},
    {ID_FILE_MRU_FILE3, QT_TRANSLATE_NOOP("Sentoly", "Ouvrir ce document")},
    {ID_FILE_MRU_FILE4, QT_TRANSLATE_NOOP("Sentoly", "Ouvrir ce document")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("Sentoly", "Copie la ligne courante et la met dans le presse papier")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("Sentoly", "Cut the selection and put it on the Clipboard")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Sentoly", "Insert Clipboard contents")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Sentoly", "Undo the last action")},
    {ID_EDIT_REDO, QT_TRANSLATE_NOOP("Sentoly", "Redo the previously undone action")},
    {ID_WINDOW_ARRANGE, QT_TRANSLATE_NOOP("Sentoly", "Réorganise les icones en bas de l'écran")},
    {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("Sentoly", "Arrange les fenêtres en cascade")},
    {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("Sentoly", "Arrange les fenêtre sans chevauchement")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Sentoly", "Information sur le programme, n° de version et auteur")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Sentoly", "Quittter l'application avec éventuelle demande de sauvegarde")},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("Sentoly", "Switch to the next window pane")},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("Sentoly", "Switch back to the previous window pane")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Sentoly", "Masque ou montre la barre d'outils")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Sentoly", "Masque ou montre la barre de status")},
    {ID_EDITION_SUPPRIMER, QT_TRANSLATE_NOOP("Sentoly", "Supprimer la ligne courante et la met dans le presse papier")},
    {ID_EDITION_INSERER, QT_TRANSLATE_NOOP("Sentoly", "Insérer une ligne vierge précédent la ligne courante")},
    {ID_EDITION_INSERER_COLLER, QT_TRANSLATE_NOOP("Sentoly", "Insérer et coller le presse papier avant la ligne courante")},
    {ID_PRESENTATION_DONNEES, QT_TRANSLATE_NOOP("Sentoly", "Affichage en mode données\nDonnées")},
    {ID_PRESENTATION_ALTIGRAPH, QT_TRANSLATE_NOOP("Sentoly", "Affichage en mode altigraph\nAltigraph")},
    {ID_PRESENTATION_STATISTIQUES, QT_TRANSLATE_NOOP("Sentoly", "Affichage en mode Statistiques\nStatistiques")},
    {ID_PRESENTATION_RAID, QT_TRANSLATE_NOOP("Sentoly", "Affichage sous forme graphique du raid")},
    {ID_PRESENTATION_CARTE, QT_TRANSLATE_NOOP("Sentoly", "Affichage du raid sur une carte\nCarte")},
    {ID_CARTE_TOUT, QT_TRANSLATE_NOOP("Sentoly", "Cadre la carte sur tout le raid")},
    {ID_CARTE_FOND, QT_TRANSLATE_NOOP("Sentoly", "Adresse des tuiles du fond de carte et leur attribution")},
    {ID_DONNEES_RANDONNEE, QT_TRANSLATE_NOOP("Sentoly", "lieux, altitude, dénivellée et vitesse en dénivellée")},
    {ID_DONNEES_FOND, QT_TRANSLATE_NOOP("Sentoly", "Lieux, distance et vitesse horizontale")},
    {ID_DONNEES_MIXTE, QT_TRANSLATE_NOOP("Sentoly", "lieux, altitude, distance, vitesse en dénivellée et horizontale")},
    {ID_DONNEES_VELO, QT_TRANSLATE_NOOP("Sentoly", "Présentation de type vélo")},
    {ID_DONNEES_PERSONALISEE, QT_TRANSLATE_NOOP("Sentoly", "Sélection des attributs à visualiser")},
    {ID_EDITION_FIGER, QT_TRANSLATE_NOOP("Sentoly", "Interdit toutes modifications dans le document courant")},
    {ID_EDITION_AJOUT_FIN, QT_TRANSLATE_NOOP("Sentoly", "Ajoute un lieu à la fin de la liste\nAjout lieu en fin")},
    {ID_EDITION_EDITER, QT_TRANSLATE_NOOP("Sentoly", "Fenêtre d'edition de lieu ")},
    {ID_EDITION_SAISIE_SIMPLIFIEE, QT_TRANSLATE_NOOP("Sentoly", "Saisie des noms, altitude et distance des lieux")},
    {ID_DONNEES_ETAPES, QT_TRANSLATE_NOOP("Sentoly", "Permet de visualiser que les étapes")},
    {ID_ECHELLE_DIST_OPTIMALE, QT_TRANSLATE_NOOP("Sentoly", "Echelle de distance avec largeur entre 2 lieux proportionnelle")},
    {ID_ECHELLE_DIST_HORS_KM, QT_TRANSLATE_NOOP("Sentoly", "Echelle de distance avec largeur entre 2 lieux constante")},
    {ID_ECHELLE_DIST_100, QT_TRANSLATE_NOOP("Sentoly", "Axe des distances limité à 100 km")},
    {ID_ECHELLE_DIST_150, QT_TRANSLATE_NOOP("Sentoly", "Axe des distances limité à 150 km")},
    {ID_ECHELLE_DIST_50, QT_TRANSLATE_NOOP("Sentoly", "Axe des distances limité à 50 km")},
    {ID_ECHELLE_DIST_75, QT_TRANSLATE_NOOP("Sentoly", "Axe des distances limité à 75 km")},
    {ID_ECHELLE_DIST_200, QT_TRANSLATE_NOOP("Sentoly", "Axe des distances limité à 200 km")},
    {ID_ECHELLE_ALTI_OPTIMALE, QT_TRANSLATE_NOOP("Sentoly", "Axe des alttudes optimisée en fct de l'altitude max")},
    {ID_ECHELLE_ALTI_9000, QT_TRANSLATE_NOOP("Sentoly", "Axe des alttudes limité à 9000m")},
    {ID_ECHELLE_ALTI_7000, QT_TRANSLATE_NOOP("Sentoly", "Axe des alttudes limité à 7000m")},
    {ID_ECHELLE_ALTI_5000, QT_TRANSLATE_NOOP("Sentoly", "Axe des alttudes limité à 5000m")},
    {ID_ECHELLE_ALTI_4000, QT_TRANSLATE_NOOP("Sentoly", "Axe des alttudes limité à 4000m")},
    {ID_ECHELLE_ALTI_3000, QT_TRANSLATE_NOOP("Sentoly", "Axe des alttudes limité à 3000m")},
    {ID_ECHELLE_ALTI_2000, QT_TRANSLATE_NOOP("Sentoly", "Axe des alttudes limité à 2000m")},
    {ID_ECHELLE_ALTI_AJUSTEE, QT_TRANSLATE_NOOP("Sentoly", "Axe des altitudes ajusté aux altitudes extrêmes du raid")},
    {ID_LEGENDE_ALTI_500, QT_TRANSLATE_NOOP("Sentoly", "Légende d'altitude tous les 500 m")},
    {ID_LEGENDE_ALTI_1000, QT_TRANSLATE_NOOP("Sentoly", "Légende d'altitude tous les 1000 m")},
    {ID_LEGENDE_DIST_5, QT_TRANSLATE_NOOP("Sentoly", "Légendes d'axes distance tous les 5 kms")},
    {ID_LEGENDE_DIST_10, QT_TRANSLATE_NOOP("Sentoly", "Légendes d'axes distance tous les 10 kms")},
    {ID_LEGENDE_DIST_20, QT_TRANSLATE_NOOP("Sentoly", "Légendes d'axes distance tous les 20 kms")},
    {ID_LEGENDE_DIST_50, QT_TRANSLATE_NOOP("Sentoly", "Légendes d'axes distance tous les 50 kms")},
    {ID_LEGENDE_DIST_100, QT_TRANSLATE_NOOP("Sentoly", "Légendes d'axes distance tous les 100 kms")},
    {ID_LEGENDE_HAUTEUR, QT_TRANSLATE_NOOP("Sentoly", "Hauteur des légendes de lieux")},
    {ID_ALTI_AFFICHER_DONNEES,
     QT_TRANSLATE_NOOP("Sentoly", "Affiche la distance, la dénivellée et l'horaire pour le lieu suivant.\nAffiche ou non les données")},
    {ID_ECHELLE_TEMPS_OPTIMALE, ""},
    {ID_ECHELLE_TEMPS_2, ""},
    {ID_ECHELLE_TEMPS_4, ""},
    {ID_ECHELLE_TEMPS_6, ""},
    {ID_ECHELLE_TEMPS_8, ""},
    {ID_ECHELLE_TEMPS_12, ""},
    {ID_ALTI_DISTANCE, ""},
    {ID_ALTI_TEMPS, ""},
    {ID_CALCUL_ASCENSIONNELLE,
     QT_TRANSLATE_NOOP("Sentoly", "Calcul d'un horaire théorique en fonction des vitesses de montée et descente")},
    {ID_CALCUL_LINEAIRE, QT_TRANSLATE_NOOP("Sentoly", "Calcul d'un horaire théorique en fonction de la vitesse linéaire")},
    {ID_CALCUL_CALIBRER, QT_TRANSLATE_NOOP("Sentoly", "Calcul de vos propres vitesses d'après des traces GPX enregistrées")},
    {ID_CALCUL_ETAPES, QT_TRANSLATE_NOOP("Sentoly", "Choix des étapes qui équilibrent les journées")},
    {ID_HORAIRE_RESET, QT_TRANSLATE_NOOP("Sentoly", "Remise à 0 de toutes les temps.")},
    {ID_HORAIRE_DECALER, QT_TRANSLATE_NOOP("Sentoly", "Décale toutes les temps à partir d'un nouvelle heure de départ")},
    {ID_EDITION_INVERSER, QT_TRANSLATE_NOOP("Sentoly", "Inverse le sens du raid (reset des temps).")},
    {ID_EXTRAPOLER_DENIVELEES,
     QT_TRANSLATE_NOOP("Sentoly", "Calcul des horaires de chaque lieu en fonctions des horaires déja renseignés et des dénivellées")},
    {ID_EXTRAPOLER_DISTANCE,
     QT_TRANSLATE_NOOP("Sentoly", "Calcul des horaires de chaque lieu en fonctions des horaires déja renseignés et des distances")},
    {ID_FICHIER_TXT, QT_TRANSLATE_NOOP("Sentoly", "Enregistrement sous .txt pour reprise sous Excel.")},
    {ID_AIDE, QT_TRANSLATE_NOOP("Sentoly", "Aide en ligne")},
    {ID_FICHIER_MSDOS, QT_TRANSLATE_NOOP("Sentoly", "Ouverture d'un fichier édité sous Vuko.exe (version MS-DOS de Sentoly).")},
    {ID_FICHIER_GPX, QT_TRANSLATE_NOOP("Sentoly", "Création du raid à partir d'une trace GPS enregistrée (fichier GPX)")},
    {ID_FICHIER_CSV, QT_TRANSLATE_NOOP("Sentoly", "Enregistrement sous .csv pour un tableur.")},
    {ID_FICHIER_EXPORT_GPX, QT_TRANSLATE_NOOP("Sentoly", "Les lieux situés et l'horaire en fichier GPX, pour un GPS ou un téléphone.")},
    {ID_DONNEES_LEGENDE, QT_TRANSLATE_NOOP("Sentoly", "afficher ou non la légende de ce lieu dans le graphique\nLégende graphique")},
    {ID_EDITION_SAISIE_SUUNTO, QT_TRANSLATE_NOOP("Sentoly", "Saisie de lieux avec altitude pour un intervalle de temps fixe")},
    {ID_COLONNE_SUPPRIMER, QT_TRANSLATE_NOOP("Sentoly", "Supprimer la colonne")},
    {ID_COLONNE_INSERER, QT_TRANSLATE_NOOP("Sentoly", "Insére une nouvelle colonne aprés celle sélectionnée")},
};

} // namespace

QList<int> RessourcesMenus()
{
    return {IDR_MAINFRAME, IDR_SENTOLTYPE, IDR_ALTIGRAPH, IDR_STATISTIQUES, IDR_RAID, IDR_CARTE};
}

QList<SElementMenu> MenuRessource(int nIdRessource)
{
    switch (nIdRessource) {
    case IDR_MAINFRAME:
        return Menu2();
    case IDR_SENTOLTYPE:
        return Menu3();
    case IDR_ALTIGRAPH:
        return Menu4();
    case IDR_STATISTIQUES:
        return Menu5();
    case IDR_RAID:
        return Menu121();
    case IDR_CARTE:
        return MenuCarte();
    default:
        return {};
    }
}

QList<int> BarreOutilsRessource(int nIdRessource)
{
    const QList<int> tabVue{ID_FILE_NEW,
                            ID_FILE_OPEN,
                            ID_FILE_SAVE,
                            0,
                            ID_FILE_PRINT_PREVIEW,
                            ID_FILE_PRINT,
                            0,
                            ID_PRESENTATION_DONNEES,
                            ID_PRESENTATION_ALTIGRAPH,
                            ID_PRESENTATION_RAID,
                            ID_PRESENTATION_STATISTIQUES};
    switch (nIdRessource) {
    case IDR_MAINFRAME:
        return {ID_FILE_NEW, ID_FILE_OPEN};
    case IDR_SENTOLTYPE:
        return tabVue + QList<int>{0, ID_DONNEES_LEGENDE};
    case IDR_ALTIGRAPH:
        return tabVue + QList<int>{0, ID_ALTI_AFFICHER_DONNEES};
    case IDR_STATISTIQUES:
    case IDR_RAID:
    case IDR_CARTE:
        return tabVue;
    default:
        return {};
    }
}

QList<QPair<QKeySequence, int>> Accelerateurs()
{
    using K = QKeySequence;
    return {
        {K(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
        {K(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
        {K(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
        {K(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT},
        {K(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
        {K(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
        {K(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
        {K(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
        {K(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
        {K(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
        {K(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
        {K(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
        {K(Qt::CTRL | Qt::Key_Y), ID_EDIT_REDO},
        {K(Qt::ALT | Qt::Key_F1), ID_PRESENTATION_DONNEES},
        {K(Qt::ALT | Qt::Key_F2), ID_PRESENTATION_ALTIGRAPH},
        {K(Qt::ALT | Qt::Key_F3), ID_PRESENTATION_STATISTIQUES},
        {K(Qt::Key_F6), ID_NEXT_PANE},
        {K(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
    };
}

void RemplitTableCommandes()
{
    QMap<int, QString> tabTextes;
    for (int nId : RessourcesMenus())
        TexteMenuParDefaut(MenuRessource(nId), tabTextes);
    CTableCommandes& table = CTableCommandes::Instance();
    for (const SChaine& c : s_tabChaines)
        table.Ajoute(c.m_nId, tabTextes.value(c.m_nId), CTr::tr(c.m_sz));
}
