/*
 * Builds the menu bars, tool bar lists, accelerators and command strings from tables written in
 * code. Short helpers turn UTF-16 literals into menu elements, shared fragments are assembled into
 * one tree per menu resource, and MenuRessource picks a tree by its id. RemplitTableCommandes
 * walks those trees in a fixed order, keeps the first label met for a command, and stores it with
 * the command's string in the shared CTableCommandes. The command id is the only link between
 * these tables. Menu and tool bar lists are built anew on each call, so a caller can alter its
 * result freely.
 */
#include "Menus.h"

#include "platform/TableCommandes.h"
#include "document/IdCommandes.h"

namespace
{

using E = SElementMenu;

// A command entry. The char16_t literal keeps the accents independent of the build's narrow
// character set, and fromUtf16 reads up to the terminating zero. In the text, & marks the access
// key and a tab precedes the name of a shortcut.
E C(int nId, const char16_t* sz)
{
    return E::Cmd(nId, QString::fromUtf16(sz));
}
E S()
{
    return E::Sep();
}
// A submenu with its entries, which may be submenus themselves. The list is taken by value and
// moved on, so a named list such as the one in FichierVue stays intact. Only FenetreDocument
// passes true for bFenetres.
E P(const char16_t* sz, QList<E> tab, bool bFenetres = false)
{
    return E::Sous(QString::fromUtf16(sz), std::move(tab), bFenetres);
}
// The braces fill SElementMenu by position, so they depend on the order of its fields. The id is 0
// and the kind is not Commande, so TexteMenuParDefaut records no text for this entry.
E Grise(const char16_t* sz)
{
    return {E::Grise, 0, QString::fromUtf16(sz), {}, false};
}
// Differs from Grise only in the kind; Menu121 uses it for its "&Raid" heading.
E Inerte(const char16_t* sz)
{
    return {E::Inerte, 0, QString::fromUtf16(sz), {}, false};
}

E Aide()
{
    return P(u"&?", {C(ID_APP_ABOUT, u"&A propos de SENTOLY..."), C(ID_AIDE, u"Aide ...")});
}

// Menu2 doesn't use this one: its own "&Fenêtre" has just the two entries that show or hide bars,
// without cascade, tiling or icons.
E FenetreDocument()
{
    return P(u"&Fenêtre",
             {C(ID_WINDOW_CASCADE, u"&Cascade"), C(ID_WINDOW_TILE_HORZ, u"&Mosaique"),
              C(ID_WINDOW_ARRANGE, u"&Réorganiser les icones"), S(), C(ID_VIEW_TOOLBAR, u"Barre d'&outils"),
              C(ID_VIEW_STATUS_BAR, u"Barre de &status")},
             true);
}

E Nouveau()
{
    return C(ID_FILE_NEW, u"&Nouveau ...\tCtrl+N");
}
E Ouvrir()
{
    return C(ID_FILE_OPEN, u"&Ouvrir...\tCtrl+O");
}

// Returns a plain list rather than a submenu, so that callers append these entries directly to
// their own "&Fichier" level.
QList<E> Impression()
{
    return {C(ID_FILE_PRINT, u"&Imprimer...\tCtrl+I"), C(ID_FILE_PRINT_PREVIEW, u"&Aperçu avant impression"),
            C(ID_FILE_PAGE_SETUP, u"&Mise en page"), C(ID_FILE_PRINT_SETUP, u"&Configuration Imprimante...")};
}

// "&Fichier" of the altigraph, statistics and raid graphic windows.
E FichierVue()
{
    QList<E> tab{Nouveau(),
                 Ouvrir(),
                 C(ID_FILE_CLOSE, u"&Fermer"),
                 C(ID_FILE_SAVE, u"&Enregistrer\tMaj+F12"),
                 C(ID_FILE_SAVE_AS, u"Enr&egistrer sous ...\tF12"),
                 S()};
    tab += Impression();
    tab += {S(), C(ID_FILE_MRU_FILE1, u"Recent File"), S(), C(ID_APP_EXIT, u"&Quitter")};
    return P(u"&Fichier", tab);
}

// Menu3 writes out its own version, since there ID_PRESENTATION_ALTIGRAPH carries the label
// "&Graphique". The id is the same, so both entries stand for the same command.
E PresentationVue()
{
    return P(u"&Présentation",
             {C(ID_PRESENTATION_DONNEES, u"&Données\tAlt+D"),
              C(ID_PRESENTATION_ALTIGRAPH, u"&Altigraph\tAlt+A"), C(ID_PRESENTATION_RAID, u"&Raid"),
              C(ID_PRESENTATION_STATISTIQUES, u"&Statistiques\tAlt+S")});
}

// Menu of the main frame resource, with no entry that closes, saves or prints a document. It comes
// first in RessourcesMenus, so its labels win in the command table: ID_APP_EXIT is recorded with
// the "&Quitter" that names Alt+F4, not with the plain one of the later menus.
QList<E> Menu2()
{
    return {
        P(u"&Fichier", {Nouveau(), Ouvrir(), S(), C(ID_FILE_PRINT_SETUP, u"&Configuration imprimante..."),
                        S(), C(ID_FILE_MRU_FILE1, u"Recent File"), S(), C(ID_APP_EXIT, u"&Quitter\tAlt+F4")}),
        P(u"&Fenêtre", {C(ID_VIEW_TOOLBAR, u"Barre d'&outils"), C(ID_VIEW_STATUS_BAR, u"Barre de &status")}),
        Aide()};
}

// The only tree with the conversion, editing and calculation commands, so their default labels
// come from here. It can't reuse FichierVue, since the conversions sit between saving and
// printing.
QList<E> Menu3()
{
    QList<E> tabFichier{Nouveau(),
                        Ouvrir(),
                        C(ID_FILE_CLOSE, u"&Fermer"),
                        S(),
                        C(ID_FILE_SAVE, u"&Enregistrer\tMaj+F12"),
                        C(ID_FILE_SAVE_AS, u"Enr&egistrer sous ...\tF12"),
                        S(),
                        P(u"Conversions ...", {C(ID_FICHIER_MSDOS, u"Charger une version MS-DOS"),
                                               C(ID_FICHIER_GPX, u"Importer une trace GPX..."),
                                               C(ID_FICHIER_TXT, u"&Enregistrer en .txt"),
                                               C(ID_FICHIER_CSV, u"Enregistrer en .csv"),
                                               C(ID_FICHIER_EXPORT_GPX, u"Exporter en GPX...")}),
                        S()};
    tabFichier += Impression();
    tabFichier += {S(), C(ID_FILE_MRU_FILE1, u"Recent File"), S(), C(ID_APP_EXIT, u"&Quitter")};
    return {
        P(u"&Fichier", tabFichier),
        P(u"&Edition",
          {C(ID_EDIT_UNDO, u"&Annuler\tCtrl+Z"), S(), C(ID_EDITION_EDITER, u"&Editer"),
           C(ID_EDITION_SAISIE_SIMPLIFIEE, u"Saisie simplifiée"),
           C(ID_EDITION_SAISIE_SUUNTO, u"Saisie type Suunto"), S(), C(ID_EDIT_COPY, u"Co&pier\tCtrl+C"),
           C(ID_EDITION_SUPPRIMER, u"&Supprimer"), C(ID_EDITION_INSERER, u"&Inserrer"),
           C(ID_EDITION_INSERER_COLLER, u"I&nserrer et coller"),
           C(ID_EDITION_AJOUT_FIN, u"Inserrer à la &fin"), S(), C(ID_EDITION_FIGER, u"&Figer les données"),
           C(ID_EDITION_INVERSER, u"&Inverser")}),
        P(u"&Présentation",
          {C(ID_PRESENTATION_DONNEES, u"&Données\tAlt+D"), C(ID_PRESENTATION_ALTIGRAPH, u"&Graphique\tAlt+G"),
           C(ID_PRESENTATION_RAID, u"&Raid"), C(ID_PRESENTATION_STATISTIQUES, u"&Statistiques\tAlt+S")}),
        P(u"&Données",
          {C(ID_DONNEES_RANDONNEE, u"&Randonnée"), C(ID_DONNEES_FOND, u"&Fond"),
           C(ID_DONNEES_MIXTE, u"&Mixte"), C(ID_DONNEES_VELO, u"&Velo"),
           C(ID_DONNEES_PERSONALISEE, u"&Personalisée ..."), S(), C(ID_DONNEES_ETAPES, u"&Que les étapes"),
           C(ID_DONNEES_LEGENDE, u"&Légende du graphique"), S(),
           P(u"&Calcul...", {C(ID_CALCUL_LINEAIRE, u"Vitesse &linéaire ..."),
                             C(ID_CALCUL_ASCENSIONNELLE, u"Vitesse &ascentionnelle..."),
                             C(ID_CALCUL_CALIBRER, u"Calibrer d'après mes traces..."),
                             C(ID_CALCUL_ETAPES, u"Répartir en étapes...")}),
           C(ID_HORAIRE_RESET, u"&Reset des heures"), C(ID_HORAIRE_DECALER, u"&Décaler l'heure de départ"),
           P(u"&Extrapoler l'horaire", {C(ID_EXTRAPOLER_DISTANCE, u"en se basant sur la &distance"),
                                        C(ID_EXTRAPOLER_DENIVELEES, u"&en se basant sur les dénivellées")})}),
        FenetreDocument(),
        Aide()};
}

// Some labels are nearly alike under different ids: "&50 Km" limits the distance axis, "&50 km"
// sets the spacing of its captions. Only the id tells them apart, so a label can't serve as a key.
// In the distance scale, "1&00 Km" has its access key on the 0 because "&150 Km" already takes the
// 1.
QList<E> Menu4()
{
    return {
        FichierVue(),
        Grise(u"&Edition"),
        PresentationVue(),
        P(u"&Altigraph",
          {C(ID_ALTI_DISTANCE, u"Altitude en fonction de la distance"),
           C(ID_ALTI_TEMPS, u"Altitude en fonction du temps"), S(),
           P(u"&Echelle altitude",
             {C(ID_ECHELLE_ALTI_OPTIMALE, u"&Optimale"), C(ID_ECHELLE_ALTI_9000, u"&9000 m"),
              C(ID_ECHELLE_ALTI_7000, u"&7000 m"), C(ID_ECHELLE_ALTI_5000, u"&5000 m"),
              C(ID_ECHELLE_ALTI_4000, u"&4000 m"), C(ID_ECHELLE_ALTI_3000, u"&3000 m"),
              C(ID_ECHELLE_ALTI_2000, u"&2000 m")}),
           P(u"&Légende Altitude", {C(ID_LEGENDE_ALTI_500, u"&500m"), C(ID_LEGENDE_ALTI_1000, u"&1000 m")}),
           S(),
           P(u"Echelle &Distance",
             {C(ID_ECHELLE_DIST_HORS_KM, u"Distance &hors kilomètres"),
              C(ID_ECHELLE_DIST_OPTIMALE, u"Distance &optimale"), C(ID_ECHELLE_DIST_50, u"&50 Km"),
              C(ID_ECHELLE_DIST_75, u"&75 Km"), C(ID_ECHELLE_DIST_100, u"1&00 Km"),
              C(ID_ECHELLE_DIST_150, u"&150 Km"), C(ID_ECHELLE_DIST_200, u"&200Km")}),
           P(u"L&egende Distance",
             {C(ID_LEGENDE_DIST_5, u"&5 km"), C(ID_LEGENDE_DIST_10, u"&10 km"),
              C(ID_LEGENDE_DIST_20, u"&20 km"), C(ID_LEGENDE_DIST_50, u"&50 km"),
              C(ID_LEGENDE_DIST_100, u"1&00 km"), C(ID_LEGENDE_HAUTEUR, u"&Hauteur légende...")}),
           S(),
           P(u"Echelle temps", {C(ID_ECHELLE_TEMPS_OPTIMALE, u"Optimale"), C(ID_ECHELLE_TEMPS_2, u"2 heures"),
                                C(ID_ECHELLE_TEMPS_4, u"4 heures"), C(ID_ECHELLE_TEMPS_6, u"6 heures"),
                                C(ID_ECHELLE_TEMPS_8, u"8 heures"), C(ID_ECHELLE_TEMPS_12, u"12 heures")}),
           S(), C(ID_ALTI_AFFICHER_DONNEES, u"Afficher les données ")}),
        FenetreDocument(),
        Aide()};
}

// Made only of shared fragments, so a change in one of them reaches this menu as well as Menu4 and
// Menu121.
QList<E> Menu5()
{
    return {FichierVue(), Grise(u"&Edition"), PresentationVue(), FenetreDocument(), Aide()};
}

QList<E> Menu121()
{
    return {FichierVue(), Grise(u"&Edition"), PresentationVue(), Inerte(u"&Raid"), FenetreDocument(), Aide()};
}

// Collects labels depth first, an entry before its children, into a map that the caller carries
// from menu to menu. The first label met for an id is kept. ID_PRESENTATION_ALTIGRAPH is
// "&Graphique" in Menu3 and "&Altigraph" in Menu4; Menu3 is visited first, so "&Graphique" stays.
void TexteMenuParDefaut(const QList<E>& tab, QMap<int, QString>& tabTextes)
{
    for (const E& e : tab) {
        // Without the test on the kind, the id 0 of Grise and Inerte would enter the map with
        // their headings. The contains test is needed because QMap::insert replaces an existing
        // value.
        if (e.m_nGenre == E::Commande && !tabTextes.contains(e.m_nId))
            tabTextes.insert(e.m_nId, e.m_strTexte);
        // An entry without children ends the recursion, as the loop then has nothing to visit. The
        // depth is needed: the calculation commands sit in a submenu of "&Données", two levels
        // below the menu bar.
        TexteMenuParDefaut(e.m_tabEnfants, tabTextes);
    }
}

// One row of s_tabChaines. The pointer refers to a string literal, which lives as long as the
// program, so a row owns nothing.
struct SChaine {
    int m_nId;
    const char16_t* m_sz;
};

// The string of each command: status text, then after "\n" the tool tip.
const SChaine s_tabChaines[] = {
    {ID_FILE_NEW, u"Créer un nouveau document\nNouveau document"},
    {ID_FILE_OPEN, u"Ouvrir un document existant\nOuvrir"},
    {ID_FILE_CLOSE, u"Ferme le document courant"},
    {ID_FILE_SAVE, u"Enregistre le document actif\nEnregistrer"},
    {ID_FILE_SAVE_AS, u"Enregistre le document courant sous un autre nom"},
    {ID_FILE_PAGE_SETUP, u"Mise en page pour impression"},
    {ID_FILE_PRINT_SETUP, u"Changement d'imprimante et parametres d'impression"},
    {ID_FILE_PRINT, u"Imprime le document courant\nImprimer"},
    {ID_FILE_PRINT_PREVIEW, u"Aperçu du document courant avant impression\nAperçu"},
    {ID_FILE_MRU_FILE1, u"Ouvrir ce document"},
    {ID_FILE_MRU_FILE2, u"Ouvrir ce document"},
    {ID_FILE_MRU_FILE3, u"Ouvrir ce document"},
    {ID_FILE_MRU_FILE4, u"Ouvrir ce document"},
    {ID_EDIT_COPY, u"Copie la ligne courante et la met dans le presse papier"},
    {ID_EDIT_CUT, u"Cut the selection and put it on the Clipboard"},
    {ID_EDIT_PASTE, u"Insert Clipboard contents"},
    {ID_EDIT_UNDO, u"Undo the last action"},
    {ID_WINDOW_ARRANGE, u"Réorganise les icones en bas de l'écran"},
    {ID_WINDOW_CASCADE, u"Arrange les fenêtres en cascade"},
    {ID_WINDOW_TILE_HORZ, u"Arrange les fenêtre sans chevauchement"},
    {ID_APP_ABOUT, u"Information sur le programme, n° de version et auteur"},
    {ID_APP_EXIT, u"Quittter l'application avec éventuelle demande de sauvegarde"},
    {ID_NEXT_PANE, u"Switch to the next window pane"},
    {ID_PREV_PANE, u"Switch back to the previous window pane"},
    {ID_VIEW_TOOLBAR, u"Masque ou montre la barre d'outils"},
    {ID_VIEW_STATUS_BAR, u"Masque ou montre la barre de status"},
    {ID_EDITION_SUPPRIMER, u"Supprimer la ligne courante et la met dans le presse papier"},
    {ID_EDITION_INSERER, u"Insérer une ligne vierge précédent la ligne courante"},
    {ID_EDITION_INSERER_COLLER, u"Insérer et coller le presse papier avant la ligne courante"},
    {ID_PRESENTATION_DONNEES, u"Affichage en mode données\nDonnées"},
    {ID_PRESENTATION_ALTIGRAPH, u"Affichage en mode altigraph\nAltigraph"},
    {ID_PRESENTATION_STATISTIQUES, u"Affichage en mode Statistiques\nStatistiques"},
    {ID_PRESENTATION_RAID, u"Affichage sous forme graphique du raid"},
    {ID_DONNEES_RANDONNEE, u"lieux, altitude, dénivellée et vitesse en dénivellée"},
    {ID_DONNEES_FOND, u"Lieux, distance et vitesse horizontale"},
    {ID_DONNEES_MIXTE, u"lieux, altitude, distance, vitesse en dénivellée et horizontale"},
    {ID_DONNEES_VELO, u"Présentation de type vélo"},
    {ID_DONNEES_PERSONALISEE, u"Sélection des attributs à visualiser"},
    {ID_EDITION_FIGER, u"Interdit toutes modifications dans le document courant"},
    {ID_EDITION_AJOUT_FIN, u"Ajoute un lieu à la fin de la liste\nAjout lieu en fin"},
    {ID_EDITION_EDITER, u"Fenêtre d'edition de lieu "},
    {ID_EDITION_SAISIE_SIMPLIFIEE, u"Saisie des noms, altitude et distance des lieux"},
    {ID_DONNEES_ETAPES, u"Permet de visualiser que les étapes"},
    {ID_ECHELLE_DIST_OPTIMALE, u"Echelle de distance avec largeur entre 2 lieux proportionnelle"},
    {ID_ECHELLE_DIST_HORS_KM, u"Echelle de distance avec largeur entre 2 lieux constante"},
    {ID_ECHELLE_DIST_100, u"Axe des distances limité à 100 km"},
    {ID_ECHELLE_DIST_150, u"Axe des distances limité à 150 km"},
    {ID_ECHELLE_DIST_50, u"Axe des distances limité à 50 km"},
    {ID_ECHELLE_DIST_75, u"Axe des distances limité à 75 km"},
    {ID_ECHELLE_DIST_200, u"Axe des distances limité à 200 km"},
    {ID_ECHELLE_ALTI_OPTIMALE, u"Axe des alttudes optimisée en fct de l'altitude max"},
    {ID_ECHELLE_ALTI_9000, u"Axe des alttudes limité à 9000m"},
    {ID_ECHELLE_ALTI_7000, u"Axe des alttudes limité à 7000m"},
    {ID_ECHELLE_ALTI_5000, u"Axe des alttudes limité à 5000m"},
    {ID_ECHELLE_ALTI_4000, u"Axe des alttudes limité à 4000m"},
    {ID_ECHELLE_ALTI_3000, u"Axe des alttudes limité à 3000m"},
    {ID_ECHELLE_ALTI_2000, u"Axe des alttudes limité à 2000m"},
    {ID_LEGENDE_ALTI_500, u"Légende d'altitude tous les 500 m"},
    {ID_LEGENDE_ALTI_1000, u"Légende d'altitude tous les 1000 m"},
    {ID_LEGENDE_DIST_5, u"Légendes d'axes distance tous les 5 kms"},
    {ID_LEGENDE_DIST_10, u"Légendes d'axes distance tous les 10 kms"},
    {ID_LEGENDE_DIST_20, u"Légendes d'axes distance tous les 20 kms"},
    {ID_LEGENDE_DIST_50, u"Légendes d'axes distance tous les 50 kms"},
    {ID_LEGENDE_DIST_100, u"Légendes d'axes distance tous les 100 kms"},
    {ID_LEGENDE_HAUTEUR, u"Hauteur des légendes de lieux"},
    {ID_ALTI_AFFICHER_DONNEES,
     u"Affiche la distance, la dénivellée et l'horaire pour le lieu suivant.\nAffiche ou non les données"},
    {ID_ECHELLE_TEMPS_OPTIMALE, u""},
    {ID_ECHELLE_TEMPS_2, u""},
    {ID_ECHELLE_TEMPS_4, u""},
    {ID_ECHELLE_TEMPS_6, u""},
    {ID_ECHELLE_TEMPS_8, u""},
    {ID_ECHELLE_TEMPS_12, u""},
    {ID_ALTI_DISTANCE, u""},
    {ID_ALTI_TEMPS, u""},
    {ID_CALCUL_ASCENSIONNELLE,
     u"Calcul d'un horaire théorique en fonction des vitesses de montée et descente"},
    {ID_CALCUL_LINEAIRE, u"Calcul d'un horaire théorique en fonction de la vitesse linéaire"},
    {ID_CALCUL_CALIBRER, u"Calcul de vos propres vitesses d'après des traces GPX enregistrées"},
    {ID_CALCUL_ETAPES, u"Choix des étapes qui équilibrent les journées"},
    {ID_HORAIRE_RESET, u"Remise à 0 de toutes les temps."},
    {ID_HORAIRE_DECALER, u"Décale toutes les temps à partir d'un nouvelle heure de départ"},
    {ID_EDITION_INVERSER, u"Inverse le sens du raid (reset des temps)."},
    {ID_EXTRAPOLER_DENIVELEES,
     u"Calcul des horaires de chaque lieu en fonctions des horaires déja renseignés et des dénivellées"},
    {ID_EXTRAPOLER_DISTANCE,
     u"Calcul des horaires de chaque lieu en fonctions des horaires déja renseignés et des distances"},
    {ID_FICHIER_TXT, u"Enregistrement sous .txt pour reprise sous Excel."},
    {ID_AIDE, u"Aide en ligne"},
    {ID_FICHIER_MSDOS, u"Ouverture d'un fichier édité sous Vuko.exe (version MS-DOS de Sentoly)."},
    {ID_FICHIER_GPX, u"Création du raid à partir d'une trace GPS enregistrée (fichier GPX)"},
    {ID_FICHIER_CSV, u"Enregistrement sous .csv pour un tableur."},
    {ID_FICHIER_EXPORT_GPX, u"Les lieux situés et l'horaire en fichier GPX, pour un GPS ou un téléphone."},
    {ID_DONNEES_LEGENDE, u"afficher ou non la légende de ce lieu dans le graphique\nLégende graphique"},
    {ID_EDITION_SAISIE_SUUNTO, u"Saisie de lieux avec altitude pour un intervalle de temps fixe"},
    {ID_COLONNE_SUPPRIMER, u"Supprimer la colonne"},
    {ID_COLONNE_INSERER, u"Insére une nouvelle colonne aprés celle sélectionnée"},
};

} // namespace

// The order decides which label wins in RemplitTableCommandes. A menu left out here can still be
// obtained from MenuRessource, but labels found only in it would be missing from the command
// table.
QList<int> RessourcesMenus()
{
    return {IDR_MAINFRAME, IDR_SENTOLTYPE, IDR_ALTIGRAPH, IDR_STATISTIQUES, IDR_RAID};
}

// An id listed in RessourcesMenus needs a case here as well; otherwise the empty default list adds
// no labels, and no error shows it.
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
    default:
        return {};
    }
}

// Command ids in order, with 0 between the groups. The main frame gets just two buttons, the
// statistics and raid windows share the common list unchanged, and an unknown id gives an empty
// list.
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
        // The + builds a new list, so tabVue stays as it is; the leading 0 sets the extra button
        // apart from the presentation group.
        return tabVue + QList<int>{0, ID_DONNEES_LEGENDE};
    case IDR_ALTIGRAPH:
        return tabVue + QList<int>{0, ID_ALTI_AFFICHER_DONNEES};
    case IDR_STATISTIQUES:
    case IDR_RAID:
        return tabVue;
    default:
        return {};
    }
}

// A command may have two keys: copy answers to Ctrl+C and Ctrl+Insert, paste to Ctrl+V and
// Shift+Insert. Ids therefore repeat in these pairs, while a key combination must appear only once
// to stay unambiguous.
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
        {K(Qt::ALT | Qt::Key_F1), ID_PRESENTATION_DONNEES},
        {K(Qt::ALT | Qt::Key_F2), ID_PRESENTATION_ALTIGRAPH},
        {K(Qt::ALT | Qt::Key_F3), ID_PRESENTATION_STATISTIQUES},
        {K(Qt::Key_F6), ID_NEXT_PANE},
        {K(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
    };
}

// Fills the shared command table, from which IconeBouton takes the tool tip for a plain button, so
// it has to run before such buttons are drawn. The rows of s_tabChaines decide what is stored: a
// command with a menu label but no row is not added here.
void RemplitTableCommandes()
{
    QMap<int, QString> tabTextes;
    for (int nId : RessourcesMenus())
        TexteMenuParDefaut(MenuRessource(nId), tabTextes);
    // In the loop below, value gives an empty QString when no menu holds the id, as with
    // ID_EDIT_CUT, ID_EDIT_PASTE and ID_NEXT_PANE; such commands still get their string. That
    // string is passed whole, with the "\n" between its two parts.
    CTableCommandes& table = CTableCommandes::Instance();
    for (const SChaine& c : s_tabChaines)
        table.Ajoute(c.m_nId, tabTextes.value(c.m_nId), QString::fromUtf16(c.m_sz));
}
