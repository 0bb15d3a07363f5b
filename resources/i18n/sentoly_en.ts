<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Sentoly</name>
    <message>
        <source>Créer un nouveau document
Nouveau document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un document existant
Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferme le document courant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistre le document actif
Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistre le document courant sous un autre nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise en page pour impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changement d&apos;imprimante et parametres d&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime le document courant
Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperçu du document courant avant impression
Aperçu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir ce document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copie la ligne courante et la met dans le presse papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réorganise les icones en bas de l&apos;écran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange les fenêtres en cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange les fenêtre sans chevauchement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information sur le programme, n° de version et auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quittter l&apos;application avec éventuelle demande de sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masque ou montre la barre d&apos;outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masque ou montre la barre de status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la ligne courante et la met dans le presse papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insérer une ligne vierge précédent la ligne courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insérer et coller le presse papier avant la ligne courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage en mode données
Données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage en mode altigraph
Altigraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage en mode Statistiques
Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage sous forme graphique du raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lieux, altitude, dénivellée et vitesse en dénivellée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieux, distance et vitesse horizontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lieux, altitude, distance, vitesse en dénivellée et horizontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Présentation de type vélo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection des attributs à visualiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interdit toutes modifications dans le document courant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajoute un lieu à la fin de la liste
Ajout lieu en fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenêtre d&apos;edition de lieu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie des noms, altitude et distance des lieux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permet de visualiser que les étapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echelle de distance avec largeur entre 2 lieux proportionnelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echelle de distance avec largeur entre 2 lieux constante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des distances limité à 100 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des distances limité à 150 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des distances limité à 50 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des distances limité à 75 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des distances limité à 200 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des alttudes optimisée en fct de l&apos;altitude max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 9000m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 7000m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 5000m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 4000m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 3000m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 2000m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légende d&apos;altitude tous les 500 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légende d&apos;altitude tous les 1000 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 5 kms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 10 kms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 20 kms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 50 kms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 100 kms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauteur des légendes de lieux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche la distance, la dénivellée et l&apos;horaire pour le lieu suivant.
Affiche ou non les données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul d&apos;un horaire théorique en fonction des vitesses de montée et descente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul d&apos;un horaire théorique en fonction de la vitesse linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remise à 0 de toutes les temps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Décale toutes les temps à partir d&apos;un nouvelle heure de départ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse le sens du raid (reset des temps).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul des horaires de chaque lieu en fonctions des horaires déja renseignés et des dénivellées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul des horaires de chaque lieu en fonctions des horaires déja renseignés et des distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrement sous .txt pour reprise sous Excel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide en ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture d&apos;un fichier édité sous Vuko.exe (version MS-DOS de Sentoly).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création du raid à partir d&apos;une trace GPS enregistrée (fichier GPX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>afficher ou non la légende de ce lieu dans le graphique
Légende graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie de lieux avec altitude pour un intervalle de temps fixe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la colonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insére une nouvelle colonne aprés celle sélectionnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur impression !!!!!!!!!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise en page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% largeur page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille caractère  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de caractères :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre du champ : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personalisation du format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &lt;-- Ajouter----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remonter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champs présents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champs possibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul d&apos;horaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min / h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heure de départ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse montée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse descente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(pour les parties horizontales)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation GPX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolérance d&apos;altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause minimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyen de déplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertion d&apos;un champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquer sur le champ pour obtenir sa désignation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition de lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrivée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Départ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couchage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restauration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu suivant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légende du graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition simplifiée de lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie de nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUUNTO : saisie des altitudes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suivante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUUNTO : Caractéristiques saisie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir les données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date et heure début</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalles de temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude de départ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 heure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauteur zone noms des lieux ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection de ligne (clic droit pour un menu contextuel, Ctrl+Espace au clavier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ---  Données figées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ---  Taper la valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ---  Sélectionner la valeur souhaitée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ---  Taper RETURN pour inverser le champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ---  Champ calculé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insérer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données du raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques du raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About SENTOLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide de SENTOLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;A propos de SENTOLY...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mosaique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Réorganiser les icones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barre d&apos;&amp;outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barre de &amp;status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nouveau ...	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ouvrir...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimer...	Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aperçu avant impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mise en page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuration Imprimante...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer	Maj+F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enr&amp;egistrer sous ...	F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Présentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Données	Alt+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Altigraph	Alt+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistiques	Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuration imprimante...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter	Alt+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversions ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger une version MS-DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer une trace GPX...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer en .txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annuler	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie simplifiée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie type Suunto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;pier	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inserrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;nserrer et coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserrer à la &amp;fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Figer les données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inverser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graphique	Alt+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Randonnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mixte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Velo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Personalisée ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Que les étapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Légende du graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calcul...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse &amp;linéaire ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse &amp;ascentionnelle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset des heures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Décaler l&apos;heure de départ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extrapoler l&apos;horaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en se basant sur la &amp;distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;en se basant sur les dénivellées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Altigraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude en fonction de la distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude en fonction du temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Echelle altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Optimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;9000 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;7000 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5000 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4000 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3000 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2000 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Légende Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;500m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1000 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echelle &amp;Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance &amp;hors kilomètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance &amp;optimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;50 Km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;75 Km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;00 Km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;150 Km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;200Km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;egende Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;10 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;20 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;50 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;00 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hauteur légende...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echelle temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 heures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 heures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 heures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 heures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 heures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les données </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
