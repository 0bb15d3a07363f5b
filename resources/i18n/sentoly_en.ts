<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Cadre</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Activate this window</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Please enter an integer.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Please enter a number between %1 and %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Please enter no more than %1 characters.</translation>
    </message>
    <message>
        <source>Please enter a date and/or time.</source>
        <translation>Please enter a date and/or time.</translation>
    </message>
    <message>
        <source>Please enter only characters of the Western European set.</source>
        <translation>Please enter only characters of the Western European set.</translation>
    </message>
</context>
<context>
    <name>Sentoly</name>
    <message>
        <source>Créer un nouveau document
Nouveau document</source>
        <translation>Create a new document
New document</translation>
    </message>
    <message>
        <source>Ouvrir un document existant
Ouvrir</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <source>Ferme le document courant</source>
        <translation>Close the active document</translation>
    </message>
    <message>
        <source>Enregistre le document actif
Enregistrer</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>Enregistre le document courant sous un autre nom</source>
        <translation>Save the active document under a new name</translation>
    </message>
    <message>
        <source>Mise en page pour impression</source>
        <translation>Page setup for printing</translation>
    </message>
    <message>
        <source>Changement d&apos;imprimante et parametres d&apos;impression</source>
        <translation>Change the printer and printing options</translation>
    </message>
    <message>
        <source>Imprime le document courant
Imprimer</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <source>Aperçu du document courant avant impression
Aperçu</source>
        <translation>Preview the active document before printing
Preview</translation>
    </message>
    <message>
        <source>Ouvrir ce document</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>Copie la ligne courante et la met dans le presse papier</source>
        <translation>Copy the current row to the clipboard</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Cut the selection and put it on the Clipboard</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insert Clipboard contents</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>Réorganise les icones en bas de l&apos;écran</source>
        <translation>Arrange the icons at the bottom of the screen</translation>
    </message>
    <message>
        <source>Arrange les fenêtres en cascade</source>
        <translation>Arrange the windows in a cascade</translation>
    </message>
    <message>
        <source>Arrange les fenêtre sans chevauchement</source>
        <translation>Arrange the windows side by side</translation>
    </message>
    <message>
        <source>Information sur le programme, n° de version et auteur</source>
        <translation>About the program: version number and author</translation>
    </message>
    <message>
        <source>Quittter l&apos;application avec éventuelle demande de sauvegarde</source>
        <translation>Quit the application, asking to save changes</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Switch to the next window pane</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Switch back to the previous window pane</translation>
    </message>
    <message>
        <source>Masque ou montre la barre d&apos;outils</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>Masque ou montre la barre de status</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>Supprimer la ligne courante et la met dans le presse papier</source>
        <translation>Delete the current row and put it on the clipboard</translation>
    </message>
    <message>
        <source>Insérer une ligne vierge précédent la ligne courante</source>
        <translation>Insert a blank row before the current row</translation>
    </message>
    <message>
        <source>Insérer et coller le presse papier avant la ligne courante</source>
        <translation>Insert and paste the clipboard before the current row</translation>
    </message>
    <message>
        <source>Affichage en mode données
Données</source>
        <translation>Show the data
Data</translation>
    </message>
    <message>
        <source>Affichage en mode altigraph
Altigraph</source>
        <translation>Show the altigraph
Altigraph</translation>
    </message>
    <message>
        <source>Affichage en mode Statistiques
Statistiques</source>
        <translation>Show the statistics
Statistics</translation>
    </message>
    <message>
        <source>Affichage sous forme graphique du raid</source>
        <translation>Show the raid as a graphic table</translation>
    </message>
    <message>
        <source>lieux, altitude, dénivellée et vitesse en dénivellée</source>
        <translation>places, altitude, height difference and climbing speed</translation>
    </message>
    <message>
        <source>Lieux, distance et vitesse horizontale</source>
        <translation>Places, distance and level speed</translation>
    </message>
    <message>
        <source>lieux, altitude, distance, vitesse en dénivellée et horizontale</source>
        <translation>places, altitude, distance, climbing and level speed</translation>
    </message>
    <message>
        <source>Présentation de type vélo</source>
        <translation>Cycling layout</translation>
    </message>
    <message>
        <source>Sélection des attributs à visualiser</source>
        <translation>Choose the fields to show</translation>
    </message>
    <message>
        <source>Interdit toutes modifications dans le document courant</source>
        <translation>Forbid any change to the active document</translation>
    </message>
    <message>
        <source>Ajoute un lieu à la fin de la liste
Ajout lieu en fin</source>
        <translation>Add a place at the end of the list
Add place at end</translation>
    </message>
    <message>
        <source>Fenêtre d&apos;edition de lieu </source>
        <translation>Place editing window </translation>
    </message>
    <message>
        <source>Saisie des noms, altitude et distance des lieux</source>
        <translation>Enter the names, altitudes and distances of the places</translation>
    </message>
    <message>
        <source>Permet de visualiser que les étapes</source>
        <translation>Show the stages only</translation>
    </message>
    <message>
        <source>Echelle de distance avec largeur entre 2 lieux proportionnelle</source>
        <translation>Distance scale with the width between 2 places proportional</translation>
    </message>
    <message>
        <source>Echelle de distance avec largeur entre 2 lieux constante</source>
        <translation>Distance scale with the same width between any 2 places</translation>
    </message>
    <message>
        <source>Axe des distances limité à 100 km</source>
        <translation>Distance axis up to 100 km</translation>
    </message>
    <message>
        <source>Axe des distances limité à 150 km</source>
        <translation>Distance axis up to 150 km</translation>
    </message>
    <message>
        <source>Axe des distances limité à 50 km</source>
        <translation>Distance axis up to 50 km</translation>
    </message>
    <message>
        <source>Axe des distances limité à 75 km</source>
        <translation>Distance axis up to 75 km</translation>
    </message>
    <message>
        <source>Axe des distances limité à 200 km</source>
        <translation>Distance axis up to 200 km</translation>
    </message>
    <message>
        <source>Axe des alttudes optimisée en fct de l&apos;altitude max</source>
        <translation>Altitude axis fitted to the highest altitude</translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 9000m</source>
        <translation>Altitude axis up to 9000m</translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 7000m</source>
        <translation>Altitude axis up to 7000m</translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 5000m</source>
        <translation>Altitude axis up to 5000m</translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 4000m</source>
        <translation>Altitude axis up to 4000m</translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 3000m</source>
        <translation>Altitude axis up to 3000m</translation>
    </message>
    <message>
        <source>Axe des alttudes limité à 2000m</source>
        <translation>Altitude axis up to 2000m</translation>
    </message>
    <message>
        <source>Légende d&apos;altitude tous les 500 m</source>
        <translation>Altitude labels every 500 m</translation>
    </message>
    <message>
        <source>Légende d&apos;altitude tous les 1000 m</source>
        <translation>Altitude labels every 1000 m</translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 5 kms</source>
        <translation>Distance axis labels every 5 km</translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 10 kms</source>
        <translation>Distance axis labels every 10 km</translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 20 kms</source>
        <translation>Distance axis labels every 20 km</translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 50 kms</source>
        <translation>Distance axis labels every 50 km</translation>
    </message>
    <message>
        <source>Légendes d&apos;axes distance tous les 100 kms</source>
        <translation>Distance axis labels every 100 km</translation>
    </message>
    <message>
        <source>Hauteur des légendes de lieux</source>
        <translation>Height of the place labels</translation>
    </message>
    <message>
        <source>Affiche la distance, la dénivellée et l&apos;horaire pour le lieu suivant.
Affiche ou non les données</source>
        <translation>Show the distance, height difference and times to the next place.
Show or hide the data</translation>
    </message>
    <message>
        <source>Calcul d&apos;un horaire théorique en fonction des vitesses de montée et descente</source>
        <translation>Compute a timetable from the climbing and descending speeds</translation>
    </message>
    <message>
        <source>Calcul d&apos;un horaire théorique en fonction de la vitesse linéaire</source>
        <translation>Compute a timetable from the linear speed</translation>
    </message>
    <message>
        <source>Remise à 0 de toutes les temps.</source>
        <translation>Set every time back to 0.</translation>
    </message>
    <message>
        <source>Décale toutes les temps à partir d&apos;un nouvelle heure de départ</source>
        <translation>Shift every time to a new departure time</translation>
    </message>
    <message>
        <source>Inverse le sens du raid (reset des temps).</source>
        <translation>Reverse the raid (times reset).</translation>
    </message>
    <message>
        <source>Calcul des horaires de chaque lieu en fonctions des horaires déja renseignés et des dénivellées</source>
        <translation>Compute the times of every place from the times already given and the height differences</translation>
    </message>
    <message>
        <source>Calcul des horaires de chaque lieu en fonctions des horaires déja renseignés et des distances</source>
        <translation>Compute the times of every place from the times already given and the distances</translation>
    </message>
    <message>
        <source>Enregistrement sous .txt pour reprise sous Excel.</source>
        <translation>Save as .txt for use in a spreadsheet.</translation>
    </message>
    <message>
        <source>Aide en ligne</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Ouverture d&apos;un fichier édité sous Vuko.exe (version MS-DOS de Sentoly).</source>
        <translation>Open a file made with Vuko.exe (the MS-DOS version of Sentoly).</translation>
    </message>
    <message>
        <source>Création du raid à partir d&apos;une trace GPS enregistrée (fichier GPX)</source>
        <translation>Make the raid from a recorded GPS track (GPX file)</translation>
    </message>
    <message>
        <source>afficher ou non la légende de ce lieu dans le graphique
Légende graphique</source>
        <translation>Show or hide this place&apos;s label in the graph
Graph label</translation>
    </message>
    <message>
        <source>Saisie de lieux avec altitude pour un intervalle de temps fixe</source>
        <translation>Enter places with their altitude at a fixed time interval</translation>
    </message>
    <message>
        <source>Supprimer la colonne</source>
        <translation>Delete the column</translation>
    </message>
    <message>
        <source>Insére une nouvelle colonne aprés celle sélectionnée</source>
        <translation>Insert a new column after the selected one</translation>
    </message>
    <message>
        <source>Erreur impression !!!!!!!!!!!!</source>
        <translation>Printing error !!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>Mise en page</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Marge </source>
        <translation>Margin </translation>
    </message>
    <message>
        <source>% largeur page</source>
        <translation>% of page width</translation>
    </message>
    <message>
        <source>Taille caractère  </source>
        <translation>Character size  </translation>
    </message>
    <message>
        <source>Gras</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nombre de caractères :</source>
        <translation>Number of characters:</translation>
    </message>
    <message>
        <source>Titre du champ : </source>
        <translation>Field title: </translation>
    </message>
    <message>
        <source>Personalisation du format</source>
        <translation>Custom layout</translation>
    </message>
    <message>
        <source> &lt;-- Ajouter----</source>
        <translation> &lt;-- Add----</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remonter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Champs présents</source>
        <translation>Fields shown</translation>
    </message>
    <message>
        <source>Champs possibles</source>
        <translation>Fields available</translation>
    </message>
    <message>
        <source>Calcul d&apos;horaires</source>
        <translation>Timetable</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Vitesse linéaire</source>
        <translation>Linear speed</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Temps pause</source>
        <translation>Pause time</translation>
    </message>
    <message>
        <source>min / h</source>
        <translation>min / h</translation>
    </message>
    <message>
        <source>Heure de départ</source>
        <translation>Departure time</translation>
    </message>
    <message>
        <source>Vitesse montée</source>
        <translation>Climbing speed</translation>
    </message>
    <message>
        <source>Vitesse descente</source>
        <translation>Descending speed</translation>
    </message>
    <message>
        <source>m/h</source>
        <translation>m/h</translation>
    </message>
    <message>
        <source>(pour les parties horizontales)</source>
        <translation>(for the level parts)</translation>
    </message>
    <message>
        <source>Importation GPX</source>
        <translation>GPX import</translation>
    </message>
    <message>
        <source>Tolérance d&apos;altitude</source>
        <translation>Altitude tolerance</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Pause minimale</source>
        <translation>Shortest pause</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Moyen de déplacement</source>
        <translation>Means of travel</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Insertion d&apos;un champ</source>
        <translation>Insert a field</translation>
    </message>
    <message>
        <source>Cliquer sur le champ pour obtenir sa désignation</source>
        <translation>Click a field to see what it is</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Depart</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Edition de lieu</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Horaire</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Départ</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Description lieu</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Lieu suivant</source>
        <translation>Next place</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Edition simplifiée de lieu</source>
        <translation>Place, quick entry</translation>
    </message>
    <message>
        <source>Saisie de nombre</source>
        <translation>Number entry</translation>
    </message>
    <message>
        <source>SUUNTO : saisie des altitudes</source>
        <translation>SUUNTO: altitude entry</translation>
    </message>
    <message>
        <source>Suivante</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>SUUNTO : Caractéristiques saisie</source>
        <translation>SUUNTO: entry settings</translation>
    </message>
    <message>
        <source>Saisir les données</source>
        <translation>Enter the data</translation>
    </message>
    <message>
        <source>Date et heure début</source>
        <translation>Start date and time</translation>
    </message>
    <message>
        <source>Intervalles de temps</source>
        <translation>Time interval</translation>
    </message>
    <message>
        <source>Altitude de départ</source>
        <translation>Start altitude</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20 sec</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>1 heure</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>Hauteur zone noms des lieux ?</source>
        <translation>Height of the place names area?</translation>
    </message>
    <message>
        <source>Sélection de ligne (clic droit pour un menu contextuel, Ctrl+Espace au clavier)</source>
        <translation>Row selection (right click for a context menu, Ctrl+Space from the keyboard)</translation>
    </message>
    <message>
        <source> ---  Données figées</source>
        <translation> ---  Data frozen</translation>
    </message>
    <message>
        <source> ---  Taper la valeur</source>
        <translation> ---  Type the value</translation>
    </message>
    <message>
        <source> ---  Sélectionner la valeur souhaitée</source>
        <translation> ---  Choose the value</translation>
    </message>
    <message>
        <source> ---  Taper RETURN pour inverser le champ</source>
        <translation> ---  Press RETURN to toggle the field</translation>
    </message>
    <message>
        <source> ---  Champ calculé</source>
        <translation> ---  Computed field</translation>
    </message>
    <message>
        <source>&amp;Insérer</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Données du raid</source>
        <translation>Raid data</translation>
    </message>
    <message>
        <source>Statistiques du raid</source>
        <translation>Raid statistics</translation>
    </message>
    <message>
        <source>About SENTOLY</source>
        <translation>About SENTOLY</translation>
    </message>
    <message>
        <source>Aide de SENTOLY</source>
        <translation>SENTOLY Help</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;A propos de SENTOLY...</source>
        <translation>&amp;About SENTOLY...</translation>
    </message>
    <message>
        <source>Aide ...</source>
        <translation>Help ...</translation>
    </message>
    <message>
        <source>&amp;Fenêtre</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Mosaique</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>&amp;Réorganiser les icones</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>Barre d&apos;&amp;outils</source>
        <translation>T&amp;oolbar</translation>
    </message>
    <message>
        <source>Barre de &amp;status</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Nouveau ...	Ctrl+N</source>
        <translation>&amp;New ...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Imprimer...	Ctrl+I</source>
        <translation>&amp;Print...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Aperçu avant impression</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Mise en page</source>
        <translation>Page Set&amp;up</translation>
    </message>
    <message>
        <source>&amp;Configuration Imprimante...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Enregistrer	Maj+F12</source>
        <translation>&amp;Save	Shift+F12</translation>
    </message>
    <message>
        <source>Enr&amp;egistrer sous ...	F12</source>
        <translation>Save &amp;As ...	F12</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Présentation</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Données	Alt+D</source>
        <translation>&amp;Data	Alt+D</translation>
    </message>
    <message>
        <source>&amp;Altigraph	Alt+A</source>
        <translation>&amp;Altigraph	Alt+A</translation>
    </message>
    <message>
        <source>&amp;Raid</source>
        <translation>&amp;Raid</translation>
    </message>
    <message>
        <source>&amp;Statistiques	Alt+S</source>
        <translation>&amp;Statistics	Alt+S</translation>
    </message>
    <message>
        <source>&amp;Configuration imprimante...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>&amp;Quitter	Alt+F4</source>
        <translation>E&amp;xit	Alt+F4</translation>
    </message>
    <message>
        <source>Conversions ...</source>
        <translation>Conversions ...</translation>
    </message>
    <message>
        <source>Charger une version MS-DOS</source>
        <translation>Load an MS-DOS version</translation>
    </message>
    <message>
        <source>Importer une trace GPX...</source>
        <translation>Import a GPX track...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer en .txt</source>
        <translation>&amp;Save as .txt</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Annuler	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Saisie simplifiée</source>
        <translation>Quick entry</translation>
    </message>
    <message>
        <source>Saisie type Suunto</source>
        <translation>Suunto-style entry</translation>
    </message>
    <message>
        <source>Co&amp;pier	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Inserrer</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>I&amp;nserrer et coller</source>
        <translation>Insert and &amp;paste</translation>
    </message>
    <message>
        <source>Inserrer à la &amp;fin</source>
        <translation>Insert at the e&amp;nd</translation>
    </message>
    <message>
        <source>&amp;Figer les données</source>
        <translation>&amp;Freeze the data</translation>
    </message>
    <message>
        <source>&amp;Inverser</source>
        <translation>Re&amp;verse</translation>
    </message>
    <message>
        <source>&amp;Graphique	Alt+G</source>
        <translation>&amp;Graph	Alt+G</translation>
    </message>
    <message>
        <source>&amp;Données</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Randonnée</source>
        <translation>&amp;Hiking</translation>
    </message>
    <message>
        <source>&amp;Fond</source>
        <translation>&amp;Cross-country</translation>
    </message>
    <message>
        <source>&amp;Mixte</source>
        <translation>&amp;Mixed</translation>
    </message>
    <message>
        <source>&amp;Velo</source>
        <translation>C&amp;ycling</translation>
    </message>
    <message>
        <source>&amp;Personalisée ...</source>
        <translation>C&amp;ustom ...</translation>
    </message>
    <message>
        <source>&amp;Que les étapes</source>
        <translation>&amp;Stages only</translation>
    </message>
    <message>
        <source>&amp;Légende du graphique</source>
        <translation>&amp;Label in the graph</translation>
    </message>
    <message>
        <source>&amp;Calcul...</source>
        <translation>Com&amp;pute...</translation>
    </message>
    <message>
        <source>Vitesse &amp;linéaire ...</source>
        <translation>&amp;Linear speed ...</translation>
    </message>
    <message>
        <source>Vitesse &amp;ascentionnelle...</source>
        <translation>Climbing &amp;speed...</translation>
    </message>
    <message>
        <source>&amp;Reset des heures</source>
        <translation>&amp;Reset the times</translation>
    </message>
    <message>
        <source>&amp;Décaler l&apos;heure de départ</source>
        <translation>Shift the &amp;departure time</translation>
    </message>
    <message>
        <source>&amp;Extrapoler l&apos;horaire</source>
        <translation>&amp;Extrapolate the times</translation>
    </message>
    <message>
        <source>en se basant sur la &amp;distance</source>
        <translation>from the &amp;distance</translation>
    </message>
    <message>
        <source>&amp;en se basant sur les dénivellées</source>
        <translation>from the &amp;height differences</translation>
    </message>
    <message>
        <source>&amp;Altigraph</source>
        <translation>&amp;Altigraph</translation>
    </message>
    <message>
        <source>Altitude en fonction de la distance</source>
        <translation>Altitude by distance</translation>
    </message>
    <message>
        <source>Altitude en fonction du temps</source>
        <translation>Altitude by time</translation>
    </message>
    <message>
        <source>&amp;Echelle altitude</source>
        <translation>Altitude &amp;scale</translation>
    </message>
    <message>
        <source>&amp;Optimale</source>
        <translation>&amp;Best fit</translation>
    </message>
    <message>
        <source>&amp;9000 m</source>
        <translation>&amp;9000 m</translation>
    </message>
    <message>
        <source>&amp;7000 m</source>
        <translation>&amp;7000 m</translation>
    </message>
    <message>
        <source>&amp;5000 m</source>
        <translation>&amp;5000 m</translation>
    </message>
    <message>
        <source>&amp;4000 m</source>
        <translation>&amp;4000 m</translation>
    </message>
    <message>
        <source>&amp;3000 m</source>
        <translation>&amp;3000 m</translation>
    </message>
    <message>
        <source>&amp;2000 m</source>
        <translation>&amp;2000 m</translation>
    </message>
    <message>
        <source>&amp;Légende Altitude</source>
        <translation>Altitude &amp;labels</translation>
    </message>
    <message>
        <source>&amp;500m</source>
        <translation>&amp;500m</translation>
    </message>
    <message>
        <source>&amp;1000 m</source>
        <translation>&amp;1000 m</translation>
    </message>
    <message>
        <source>Echelle &amp;Distance</source>
        <translation>&amp;Distance scale</translation>
    </message>
    <message>
        <source>Distance &amp;hors kilomètres</source>
        <translation>Distance &amp;without kilometres</translation>
    </message>
    <message>
        <source>Distance &amp;optimale</source>
        <translation>Distance &amp;best fit</translation>
    </message>
    <message>
        <source>&amp;50 Km</source>
        <translation>&amp;50 Km</translation>
    </message>
    <message>
        <source>&amp;75 Km</source>
        <translation>&amp;75 Km</translation>
    </message>
    <message>
        <source>1&amp;00 Km</source>
        <translation>1&amp;00 Km</translation>
    </message>
    <message>
        <source>&amp;150 Km</source>
        <translation>&amp;150 Km</translation>
    </message>
    <message>
        <source>&amp;200Km</source>
        <translation>&amp;200Km</translation>
    </message>
    <message>
        <source>L&amp;egende Distance</source>
        <translation>Distance lab&amp;els</translation>
    </message>
    <message>
        <source>&amp;5 km</source>
        <translation>&amp;5 km</translation>
    </message>
    <message>
        <source>&amp;10 km</source>
        <translation>&amp;10 km</translation>
    </message>
    <message>
        <source>&amp;20 km</source>
        <translation>&amp;20 km</translation>
    </message>
    <message>
        <source>&amp;50 km</source>
        <translation>50 k&amp;m</translation>
    </message>
    <message>
        <source>1&amp;00 km</source>
        <translation>1&amp;00 km</translation>
    </message>
    <message>
        <source>&amp;Hauteur légende...</source>
        <translation>Label &amp;height...</translation>
    </message>
    <message>
        <source>Echelle temps</source>
        <translation>Time scale</translation>
    </message>
    <message>
        <source>Optimale</source>
        <translation>Best fit</translation>
    </message>
    <message>
        <source>2 heures</source>
        <translation>2 hours</translation>
    </message>
    <message>
        <source>4 heures</source>
        <translation>4 hours</translation>
    </message>
    <message>
        <source>6 heures</source>
        <translation>6 hours</translation>
    </message>
    <message>
        <source>8 heures</source>
        <translation>8 hours</translation>
    </message>
    <message>
        <source>12 heures</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>Afficher les données </source>
        <translation>Show the data </translation>
    </message>
    <message>
        <source>ERREUR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Configuration de l&apos;impression</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Chargement d&apos;une ancienne version MS-DOS</source>
        <translation>Loading an old MS-DOS version</translation>
    </message>
    <message>
        <source>Traces GPX (*.gpx)</source>
        <translation>GPX tracks (*.gpx)</translation>
    </message>
    <message>
        <source>Enregistrement n° %1</source>
        <translation>Recording no. %1</translation>
    </message>
    <message>
        <source>Pb d&apos;ouverture du fichier</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>Opération annulée.</source>
        <translation>Operation cancelled.</translation>
    </message>
    <message>
        <source>Version incompatible (%d).</source>
        <translation>Incompatible version (%d).</translation>
    </message>
    <message>
        <source>La trace ne donne aucune altitude : toutes les altitudes sont à 0 m.</source>
        <translation>The track gives no altitude: every altitude is 0 m.</translation>
    </message>
    <message>
        <source>Le fichier &quot;%s&quot; est incomplet : il s&apos;arrête avant la fin du document.</source>
        <translation>The file &quot;%s&quot; is incomplete: it stops before the end of the document.</translation>
    </message>
    <message>
        <source>Le fichier &quot;%s&quot; n&apos;est pas un document XML lisible (ligne %d).</source>
        <translation>The file &quot;%s&quot; is not a readable XML document (line %d).</translation>
    </message>
    <message>
        <source>Le fichier &quot;%s&quot; n&apos;est pas un fichier GPX (élément racine &lt;%s&gt;).</source>
        <translation>The file &quot;%s&quot; is not a GPX file (root element &lt;%s&gt;).</translation>
    </message>
    <message>
        <source>Le fichier &quot;%s&quot; ne contient aucun point de trace ni de route.</source>
        <translation>The file &quot;%s&quot; holds no track or route point.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier &quot;%s&quot;.</source>
        <translation>Cannot read the file &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Tous vos horaires sont renseignés.</source>
        <translation>All your times are given.</translation>
    </message>
    <message>
        <source> Extrapolation inutile.</source>
        <translation> No extrapolation needed.</translation>
    </message>
    <message>
        <source>Le jour %d ne pourra pas etre extrapolé.</source>
        <translation>Day %d cannot be extrapolated.</translation>
    </message>
    <message>
        <source>Il manque l&apos;heure de départ le matin.</source>
        <translation>The morning departure time is missing.</translation>
    </message>
    <message>
        <source>Il manque l&apos;heure d&apos;arrivée le soir.</source>
        <translation>The evening arrival time is missing.</translation>
    </message>
    <message>
        <source>Aucune extrapolation possible sur ce raid.</source>
        <translation>No extrapolation is possible on this raid.</translation>
    </message>
    <message>
        <source>Il faut rajouter des horaires.</source>
        <translation>Some times must be added.</translation>
    </message>
    <message>
        <source>Il est possible d&apos;extrapoler %d jours sur les %d jours du raid.</source>
        <translation>%d days of the raid&apos;s %d days can be extrapolated.</translation>
    </message>
    <message>
        <source> Confirmer l&apos;extrapolation ?</source>
        <translation> Extrapolate?</translation>
    </message>
    <message>
        <source>2ième passe d&apos;extrapolation avec les vitesses moyennes suivantes :</source>
        <translation>Second extrapolation pass with these mean speeds:</translation>
    </message>
    <message>
        <source> montee : %4.0f m/h</source>
        <translation> climbing: %4.0f m/h</translation>
    </message>
    <message>
        <source>descente : %4.0f m/h</source>
        <translation>descending: %4.0f m/h</translation>
    </message>
    <message>
        <source>Reset des temps</source>
        <translation>Reset the times</translation>
    </message>
    <message>
        <source>Inversion du raid ?</source>
        <translation>Reverse the raid?</translation>
    </message>
    <message>
        <source>(avec reset des temps)</source>
        <translation>(the times are reset)</translation>
    </message>
    <message>
        <source>A propos de Install</source>
        <translation>About Install</translation>
    </message>
    <message>
        <source>Install version 1.0</source>
        <translation>Install version 1.0</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Désinstaller</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>
Version actuelle : </source>
        <translation>
Installed version: </translation>
    </message>
    <message>
        <source>
Répertoire : </source>
        <translation>
Directory: </translation>
    </message>
    <message>
        <source>
Version disponnible : </source>
        <translation>
Available version: </translation>
    </message>
    <message>
        <source>La version %s n&apos;est plus accessible par l&apos;installateur.

Vous devrez la désinstaller à la main !</source>
        <translation>Version %s can no longer be reached by the installer.

You will have to uninstall it by hand!</translation>
    </message>
    <message>
        <source>Mise à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Remplacement de votre version %s
 Par la version %s

 Confirmer ?
</source>
        <translation>Replacing your version %s
 With version %s

 Go ahead?
</translation>
    </message>
    <message>
        <source>Installation de Sentoly </source>
        <translation>Installing Sentoly </translation>
    </message>
    <message>
        <source>

   Répertoire : </source>
        <translation>

   Directory: </translation>
    </message>
    <message>
        <source>Installation </source>
        <translation>Installing </translation>
    </message>
    <message>
        <source> en cours : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Création répertoire installation</source>
        <translation>Making the installation directory</translation>
    </message>
    <message>
        <source>Pb d&apos;installation :
Le répertoire
   %s
ne peut pas etre créé.
</source>
        <translation>Installation problem:
The directory
   %s
cannot be made.
</translation>
    </message>
    <message>
        <source>Copy des éxecutables ...</source>
        <translation>Copying the programs ...</translation>
    </message>
    <message>
        <source>Copy des exemples ...</source>
        <translation>Copying the examples ...</translation>
    </message>
    <message>
        <source> terminée.</source>
        <translation> done.</translation>
    </message>
    <message>
        <source>Installation Sentoly</source>
        <translation>Sentoly Installation</translation>
    </message>
    <message>
        <source>  La version %s est installé.  </source>
        <translation>  Version %s is installed.  </translation>
    </message>
    <message>
        <source>est la racine du système de fichiers.</source>
        <translation>is the root of the file system.</translation>
    </message>
    <message>
        <source>est ou contient votre répertoire personnel.</source>
        <translation>is or holds your home directory.</translation>
    </message>
    <message>
        <source>ne contient pas le programme Sentoly.</source>
        <translation>does not hold the Sentoly program.</translation>
    </message>
    <message>
        <source>Désinstallation refusée :
Le répertoire
   %s
%s

Rien n&apos;a été supprimé.</source>
        <translation>Uninstall refused:
The directory
   %s
%s

Nothing was deleted.</translation>
    </message>
    <message>
        <source>Désinstallation Sentoly en cours : </source>
        <translation>Uninstalling Sentoly: </translation>
    </message>
    <message>
        <source>Suppression des répertoires</source>
        <translation>Deleting the directories</translation>
    </message>
    <message>
        <source>Désinstallation Sentoly terminée.</source>
        <translation>Sentoly uninstalled.</translation>
    </message>
    <message>
        <source>Désinstallation Sentoly</source>
        <translation>Sentoly Uninstall</translation>
    </message>
    <message>
        <source>  Sentoly est désinstallé.  </source>
        <translation>  Sentoly is uninstalled.  </translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas installé Sentoly %s,

Confirmer l&apos;abandon de l&apos;installation ?
</source>
        <translation>You have not installed Sentoly %s.

Leave without installing?
</translation>
    </message>
    <message>
        <source>Répertoire : </source>
        <translation>Directory: </translation>
    </message>
    <message>
        <source>&amp;A propos de Install...</source>
        <translation>&amp;About Install...</translation>
    </message>
    <message>
        <source>Installation en cours ...</source>
        <translation>Installing ...</translation>
    </message>
    <message>
        <source>Indiquer votre répertoire d&apos;installation</source>
        <translation>Choose your installation directory</translation>
    </message>
    <message>
        <source>Suivant </source>
        <translation>Next </translation>
    </message>
    <message>
        <source>SENTOLY  Version %1.%2</source>
        <translation>SENTOLY  Version %1.%2</translation>
    </message>
    <message>
        <source>GENERAUX</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>Nb Lieux</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>%d Lieux</source>
        <translation>%d places</translation>
    </message>
    <message>
        <source>Nb Jour</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>%d jours</source>
        <translation>%d days</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>Moyennes</source>
        <translation>Means</translation>
    </message>
    <message>
        <source>Etape %d</source>
        <translation>Stage %d</translation>
    </message>
    <message>
        <source>Horaire total</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Horaire hors pause</source>
        <translation>Moving time</translation>
    </message>
    <message>
        <source>Horaire pause</source>
        <translation>Pause time</translation>
    </message>
    <message>
        <source>Deni montée</source>
        <translation>Height climbed</translation>
    </message>
    <message>
        <source>Horaire montee</source>
        <translation>Climbing time</translation>
    </message>
    <message>
        <source>Vit. montée</source>
        <translation>Climbing speed</translation>
    </message>
    <message>
        <source>Deni descente</source>
        <translation>Height descended</translation>
    </message>
    <message>
        <source>Horaire descente</source>
        <translation>Descending time</translation>
    </message>
    <message>
        <source>Horaire transport</source>
        <translation>Transport time</translation>
    </message>
    <message>
        <source>MOYENNES PAR JOUR</source>
        <translation>MEANS PER DAY</translation>
    </message>
    <message>
        <source>%d m/jour</source>
        <translation>%d m/day</translation>
    </message>
    <message>
        <source>%5.1f km/jour</source>
        <translation>%5.1f km/day</translation>
    </message>
    <message>
        <source>ETAPES MAXIMALES</source>
        <translation>LONGEST STAGES</translation>
    </message>
    <message>
        <source>ETAPES MINIMALES</source>
        <translation>SHORTEST STAGES</translation>
    </message>
    <message>
        <source>Denivellée montée</source>
        <translation>Height climbed</translation>
    </message>
    <message>
        <source>Denivellée descente</source>
        <translation>Height descended</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Jour %1</source>
        <translation>Day %1</translation>
    </message>
    <message>
        <source>Nom du lieu</source>
        <translation>Name of the place</translation>
    </message>
    <message>
        <source>Ce lieu est une Etape ou non</source>
        <translation>Whether this place ends a stage</translation>
    </message>
    <message>
        <source>Type de restauration possible (sac, restaurant, ...) possible en ce lieu</source>
        <translation>Kind of food to be had at this place (packed, restaurant, ...)</translation>
    </message>
    <message>
        <source>Type de coucher possible (bivouac, tente, ...) possible en ce lieu</source>
        <translation>Kind of lodging to be had at this place (bivouac, tent, ...)</translation>
    </message>
    <message>
        <source>Type de déplacement (ski, velo, car, benne, ...) pour aller au lieu suivant</source>
        <translation>Means of travel (ski, bicycle, coach, cable car, ...) to the next place</translation>
    </message>
    <message>
        <source>Altitude du lieu</source>
        <translation>Altitude of the place</translation>
    </message>
    <message>
        <source>Dénivellée pour aller au lieu suivant</source>
        <translation>Height difference to the next place</translation>
    </message>
    <message>
        <source>Denivellée montée totale de la journée pour arriver en ce lieu</source>
        <translation>Height climbed in the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Denivellée descente totale de la journée pour arriver en ce lieu</source>
        <translation>Height descended in the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Denivellée montée totale depuis le départ pour arriver en ce lieu</source>
        <translation>Height climbed from the start to this place</translation>
    </message>
    <message>
        <source>Denivellée descente totale depuis le départ pour arriver en ce lieu</source>
        <translation>Height descended from the start to this place</translation>
    </message>
    <message>
        <source>Vitesse dénivellée en m/h</source>
        <translation>Climbing speed in m/h</translation>
    </message>
    <message>
        <source>Vitesse dénivellée moyenne de la journée pour arriver en ce lieu</source>
        <translation>Mean climbing speed of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Vitesse linéaire moyenne de la journée pour arriver en ce lieu</source>
        <translation>Mean linear speed of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Vitesse dénivellée moyenne depuis le départ pour arriver en ce lieu</source>
        <translation>Mean climbing speed from the start to this place</translation>
    </message>
    <message>
        <source>Vitesse linéaire moyenne depuis le départ pour arriver en ce lieu</source>
        <translation>Mean linear speed from the start to this place</translation>
    </message>
    <message>
        <source>Distance pour aller au lieu suivant</source>
        <translation>Distance to the next place</translation>
    </message>
    <message>
        <source>Distance totale de la journée pour arriver en ce lieu</source>
        <translation>Distance of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Distance totale du raid pour arriver en ce lieu</source>
        <translation>Distance from the start of the raid to this place</translation>
    </message>
    <message>
        <source>Vitesse linéaire en km/h</source>
        <translation>Linear speed in km/h</translation>
    </message>
    <message>
        <source>Vitesse linéaire en km/h de la journée pour arriver en ce lieu</source>
        <translation>Linear speed in km/h of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Vitesse linéaire en km/h depuis le départ pour arriver en ce lieu</source>
        <translation>Linear speed in km/h from the start to this place</translation>
    </message>
    <message>
        <source>Heure d&apos;arrivée au lieu</source>
        <translation>Arrival time at the place</translation>
    </message>
    <message>
        <source>Heure de départ du lieu</source>
        <translation>Departure time from the place</translation>
    </message>
    <message>
        <source>Temps de pause au lieu</source>
        <translation>Pause time at the place</translation>
    </message>
    <message>
        <source>Horaire pour aller au lieu suivant</source>
        <translation>Time to the next place</translation>
    </message>
    <message>
        <source>Cumul du temps hors transport de la journée pour arriver en ce lieu</source>
        <translation>Time without transport of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Cumul du temps hors transport depuis le départ pour arriver en ce lieu</source>
        <translation>Time without transport from the start to this place</translation>
    </message>
    <message>
        <source>Cumul du temps effectif (hors transport et pause) de la journée pour arriver en ce lieu</source>
        <translation>Moving time (without transport and pauses) of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Cumul du temps effectif (hors transport et pause) depuis le départ pour arriver en ce lieu</source>
        <translation>Moving time (without transport and pauses) from the start to this place</translation>
    </message>
    <message>
        <source>Cumul du temps de montée de la journée pour arriver en ce lieu</source>
        <translation>Climbing time of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Cumul du temps de montée depuis le départ pour arriver en ce lieu</source>
        <translation>Climbing time from the start to this place</translation>
    </message>
    <message>
        <source>Cumul du temps de descente de  la journée pour arriver en ce lieu</source>
        <translation>Descending time of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Cumul du temps de descente depuis le départ pour arriver en ce lieu</source>
        <translation>Descending time from the start to this place</translation>
    </message>
    <message>
        <source>Cumul du temps de pause de la journée pour arriver en ce lieu</source>
        <translation>Pause time of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Cumul du temps de pause depuis le départ pour arriver en ce lieu</source>
        <translation>Pause time from the start to this place</translation>
    </message>
    <message>
        <source>Cumul du temps de transport de la journée pour arriver en ce lieu</source>
        <translation>Transport time of the day&apos;s walk to this place</translation>
    </message>
    <message>
        <source>Cumul du temps de transport depuis le départ pour arriver en ce lieu</source>
        <translation>Transport time from the start to this place</translation>
    </message>
    <message>
        <source>Pente pour aller au lieu suivant en degré</source>
        <translation>Slope to the next place in degrees</translation>
    </message>
    <message>
        <source>Pente pour aller au lieu suivant en %</source>
        <translation>Slope to the next place in %</translation>
    </message>
    <message>
        <source>Leader pour aller au lieu suivant</source>
        <translation>Leader to the next place</translation>
    </message>
    <message>
        <source>Autres fenêtres...</source>
        <translation>More windows...</translation>
    </message>
    <message>
        <source>Sélectionner une fenêtre</source>
        <translation>Select a window</translation>
    </message>
    <message>
        <source>Fenêtres</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>%s : la trace ne donne aucune heure, elle ne peut pas servir au calibrage.</source>
        <translation>%s: the track has no times, it cannot be used for calibration.</translation>
    </message>
    <message>
        <source>%s : jour %d écarté (moins d&apos;une heure de marche).</source>
        <translation>%s: day %d left out (less than an hour of walking).</translation>
    </message>
    <message>
        <source>Aucun jour d&apos;au moins une heure de marche : rien à calibrer.</source>
        <translation>No day with at least an hour of walking: nothing to calibrate.</translation>
    </message>
    <message>
        <source>Il faut au moins deux lieux pour répartir le raid en étapes.</source>
        <translation>The raid needs at least two places to be split into stages.</translation>
    </message>
    <message>
        <source>%d jours demandés, mais %d lieux seulement permettent la nuit : au plus %d jours.</source>
        <translation>%d days asked for, but only %d places allow a night: at most %d days.</translation>
    </message>
    <message>
        <source>Aucune nuit possible entre « %s » (lieu %d) et « %s » (lieu %d) : ce trajet dure %s, plus que la journée maximale de %s.</source>
        <translation>No night possible between &quot;%s&quot; (place %d) and &quot;%s&quot; (place %d): this leg takes %s, more than the longest day of %s.</translation>
    </message>
    <message>
        <source>Durée maximale invalide : « %s » (H:MM attendu, plus de 0:00).</source>
        <translation>Invalid longest day: &quot;%s&quot; (H:MM expected, more than 0:00).</translation>
    </message>
    <message>
        <source>Calibrer d&apos;après mes traces</source>
        <translation>Calibrate from my tracks</translation>
    </message>
    <message>
        <source>Choisir les traces...</source>
        <translation>Choose the tracks...</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Jour</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Enregistré</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>Prévu</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Utiliser ces vitesses</source>
        <translation>Use these speeds</translation>
    </message>
    <message>
        <source>Exportation GPX</source>
        <translation>GPX export</translation>
    </message>
    <message>
        <source>Date du premier jour</source>
        <translation>Date of the first day</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Heures de l&apos;ordinateur : UTC%1</source>
        <translation>Computer&apos;s time: UTC%1</translation>
    </message>
    <message>
        <source>Fond de carte</source>
        <translation>Background map</translation>
    </message>
    <message>
        <source>Adresse des tuiles ({z}, {x}, {y}) :</source>
        <translation>Tile address ({z}, {x}, {y}):</translation>
    </message>
    <message>
        <source>Attribution :</source>
        <translation>Attribution:</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Ordinateur (UTC%1)</source>
        <translation>Computer (UTC%1)</translation>
    </message>
    <message>
        <source>E&amp;tape</source>
        <translation>S&amp;tage</translation>
    </message>
    <message>
        <source>&amp;Lieu</source>
        <translation>&amp;Place</translation>
    </message>
    <message>
        <source>&amp;Altitude</source>
        <translation>&amp;Altitude</translation>
    </message>
    <message>
        <source>&amp;Distance</source>
        <translation>&amp;Distance</translation>
    </message>
    <message>
        <source>Arri&amp;vée</source>
        <translation>Arri&amp;val</translation>
    </message>
    <message>
        <source>&amp;Couchage</source>
        <translation>&amp;Lodging</translation>
    </message>
    <message>
        <source>&amp;Restauration</source>
        <translation>&amp;Food</translation>
    </message>
    <message>
        <source>&amp;Moyen</source>
        <translation>&amp;Means</translation>
    </message>
    <message>
        <source>L&amp;eader</source>
        <translation>L&amp;eader</translation>
    </message>
    <message>
        <source>C&amp;ommentaires</source>
        <translation>C&amp;omments</translation>
    </message>
    <message>
        <source>Lé&amp;gende du graphique</source>
        <translation>Label in the &amp;graph</translation>
    </message>
    <message>
        <source>Lat&amp;itude</source>
        <translation>Lat&amp;itude</translation>
    </message>
    <message>
        <source>Lo&amp;ngitude</source>
        <translation>Lo&amp;ngitude</translation>
    </message>
    <message>
        <source>degrés</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Répartir en étapes</source>
        <translation>Split into stages</translation>
    </message>
    <message>
        <source>Nombre de jours</source>
        <translation>Number of days</translation>
    </message>
    <message>
        <source>Journée maximale</source>
        <translation>Longest day</translation>
    </message>
    <message>
        <source>Nuit en tout lieu</source>
        <translation>Night at any place</translation>
    </message>
    <message>
        <source>Nuit seulement en :</source>
        <translation>Night only in:</translation>
    </message>
    <message>
        <source>Aperçu</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Montée</source>
        <translation>Climb</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Valeurs d&apos;origine</source>
        <translation>Original values</translation>
    </message>
    <message>
        <source>Annuler %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Rétablir %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>l&apos;import MS-DOS</source>
        <translation>MS-DOS import</translation>
    </message>
    <message>
        <source>l&apos;import de la trace GPX</source>
        <translation>GPX track import</translation>
    </message>
    <message>
        <source>Sauvegarde sous forme %1 ?
%2
</source>
        <translation>Save as %1?
%2
</translation>
    </message>
    <message>
        <source>Fichiers GPX (*.gpx)</source>
        <translation>GPX files (*.gpx)</translation>
    </message>
    <message>
        <source>la saisie type Suunto</source>
        <translation>Suunto-style entry</translation>
    </message>
    <message>
        <source>le calcul de l&apos;horaire</source>
        <translation>timetable computation</translation>
    </message>
    <message>
        <source>le reset des heures</source>
        <translation>times reset</translation>
    </message>
    <message>
        <source>l&apos;inversion du raid</source>
        <translation>raid reversal</translation>
    </message>
    <message>
        <source>l&apos;extrapolation de l&apos;horaire</source>
        <translation>timetable extrapolation</translation>
    </message>
    <message>
        <source>la répartition en étapes</source>
        <translation>split into stages</translation>
    </message>
    <message>
        <source>le figeage des données</source>
        <translation>data freeze</translation>
    </message>
    <message>
        <source>l&apos;ajout d&apos;un lieu à la fin</source>
        <translation>place added at end</translation>
    </message>
    <message>
        <source>La copie de secours de « %1 » ne peut pas être lue (%2).
Elle est mise de côté sous le nom :
%3</source>
        <translation>The backup copy of &quot;%1&quot; cannot be read (%2).
It is set aside under the name:
%3</translation>
    </message>
    <message>
        <source>Sentoly s&apos;est arrêté sans enregistrer « %1 ».
Une copie de secours du %2 en a été gardée.

Oui : la rouvrir
Non : la jeter
Annuler : la garder pour le prochain démarrage</source>
        <translation>Sentoly stopped without saving &quot;%1&quot;.
A backup copy from %2 was kept.

Yes: reopen it
No: discard it
Cancel: keep it for the next start</translation>
    </message>
    <message>
        <source>J%1</source>
        <translation>D%1</translation>
    </message>
    <message>
        <source>Graphique copié dans le presse-papiers</source>
        <translation>Graph copied to the clipboard</translation>
    </message>
    <message>
        <source>Le fond de carte est chargé depuis %1 : ce service apprend ainsi la région du raid.
Charger les tuiles depuis ce service ?</source>
        <translation>The background map is loaded from %1: this service thus learns the region of the raid.
Load the tiles from this service?</translation>
    </message>
    <message>
        <source>la saisie simplifiée</source>
        <translation>quick entry</translation>
    </message>
    <message>
        <source>le collage d&apos;un lieu</source>
        <translation>place paste</translation>
    </message>
    <message>
        <source>la suppression d&apos;un lieu</source>
        <translation>place deletion</translation>
    </message>
    <message>
        <source>l&apos;insertion d&apos;un lieu</source>
        <translation>place insertion</translation>
    </message>
    <message>
        <source>l&apos;insertion et le collage d&apos;un lieu</source>
        <translation>place insertion and paste</translation>
    </message>
    <message>
        <source>la saisie de %1</source>
        <translation>entry of %1</translation>
    </message>
    <message>
        <source>l&apos;édition d&apos;un lieu</source>
        <translation>place editing</translation>
    </message>
    <message>
        <source>la présentation des colonnes</source>
        <translation>column layout</translation>
    </message>
    <message>
        <source>la légende du graphique</source>
        <translation>graph label</translation>
    </message>
    <message>
        <source>la suppression d&apos;une colonne</source>
        <translation>column deletion</translation>
    </message>
    <message>
        <source>l&apos;insertion d&apos;une colonne</source>
        <translation>column insertion</translation>
    </message>
    <message>
        <source>&amp;Carte</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>Enregistrer en .csv</source>
        <translation>Save as .csv</translation>
    </message>
    <message>
        <source>Exporter en GPX...</source>
        <translation>Export as GPX...</translation>
    </message>
    <message>
        <source>&amp;Rétablir	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>Calibrer d&apos;après mes traces...</source>
        <translation>Calibrate from my tracks...</translation>
    </message>
    <message>
        <source>Répartir en étapes...</source>
        <translation>Split into stages...</translation>
    </message>
    <message>
        <source>Échelle ajustée</source>
        <translation>Fitted scale</translation>
    </message>
    <message>
        <source>Voir tout le raid</source>
        <translation>Show the whole raid</translation>
    </message>
    <message>
        <source>Fond de carte...</source>
        <translation>Background map...</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Redo the previously undone action</translation>
    </message>
    <message>
        <source>Affichage du raid sur une carte
Carte</source>
        <translation>Show the raid on a map
Map</translation>
    </message>
    <message>
        <source>Cadre la carte sur tout le raid</source>
        <translation>Fit the map to the whole raid</translation>
    </message>
    <message>
        <source>Adresse des tuiles du fond de carte et leur attribution</source>
        <translation>Address of the background map tiles and their attribution</translation>
    </message>
    <message>
        <source>Axe des altitudes ajusté aux altitudes extrêmes du raid</source>
        <translation>Altitude axis fitted to the raid&apos;s lowest and highest altitudes</translation>
    </message>
    <message>
        <source>Calcul de vos propres vitesses d&apos;après des traces GPX enregistrées</source>
        <translation>Work out your own speeds from recorded GPX tracks</translation>
    </message>
    <message>
        <source>Choix des étapes qui équilibrent les journées</source>
        <translation>Choose the stages that balance the days</translation>
    </message>
    <message>
        <source>Enregistrement sous .csv pour un tableur.</source>
        <translation>Save as .csv for a spreadsheet.</translation>
    </message>
    <message>
        <source>Les lieux situés et l&apos;horaire en fichier GPX, pour un GPS ou un téléphone.</source>
        <translation>The located places and the timetable as a GPX file, for a GPS or a phone.</translation>
    </message>
    <message>
        <source>   ... et %1 autres
</source>
        <translation>   ... and %1 more
</translation>
    </message>
    <message>
        <source>

Vos raids, gardés tels quels dans %s :
</source>
        <translation>

Your raids, kept as they are in %s:
</translation>
    </message>
    <message>
        <source>n&apos;est pas un chemin absolu sans niveau &quot;.&quot; ni &quot;..&quot;.</source>
        <translation>is not an absolute path without a &quot;.&quot; or &quot;..&quot; level.</translation>
    </message>
    <message>
        <source>est un lien symbolique.</source>
        <translation>is a symbolic link.</translation>
    </message>
    <message>
        <source>ne contient aucun fichier installé par cet installateur.</source>
        <translation>holds no file installed by this installer.</translation>
    </message>
    <message>
        <source>Confirmer la désinstallation de votre logiciel

 Sentoly %s

Seront supprimés de %s :
</source>
        <translation>Uninstall your software

 Sentoly %s?

To be deleted from %s:
</translation>
    </message>
    <message>
        <source>
Seront conservés :
</source>
        <translation>
To be kept:
</translation>
    </message>
    <message>
        <source>

Conservés dans %s :
</source>
        <translation>

Kept in %s:
</translation>
    </message>
    <message>
        <source>Erreur moyenne</source>
        <translation>Mean error</translation>
    </message>
    <message>
        <source>Départ</source>
        <comment>place</comment>
        <translation>From</translation>
    </message>
    <message>
        <source>Arrivée</source>
        <comment>place</comment>
        <translation>To</translation>
    </message>
</context>
</TS>
