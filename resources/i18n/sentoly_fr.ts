<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Cadre</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Active cette fenêtre</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Entrez un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Entrez un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Entrez un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Entrez un nombre compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>N&apos;entrez pas plus de %1 caractères.</translation>
    </message>
    <message>
        <source>Please enter a date and/or time.</source>
        <translation>Entrez une date et/ou une heure.</translation>
    </message>
    <message>
        <source>Please enter only characters of the Western European set.</source>
        <translation>N&apos;entrez que des caractères du jeu d&apos;Europe occidentale.</translation>
    </message>
</context>
<context>
    <name>Sentoly</name>
    <message>
        <source>Autres fenêtres...</source>
        <translation>Autres fenêtres...</translation>
    </message>
    <message>
        <source>Sélectionner une fenêtre</source>
        <translation>Sélectionner une fenêtre</translation>
    </message>
    <message>
        <source>Fenêtres</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
