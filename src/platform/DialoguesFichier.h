#pragma once
// The open and save-as file dialogs, replaceable so tests can answer them.
#include <QString>
#include <QStringList>

class QWidget;

class IDialoguesFichier
{
  public:
    virtual ~IDialoguesFichier() = default;
    // strFiltre: "Sentoly Files (*.sen);;All Files (*)". Return false on Cancel.
    virtual bool Ouvrir(QWidget* pParent, const QString& strFiltre, QString& strChemin) = 0;
    // An open dialog with a caption of its own (an empty filter shows every
    // file). By default it answers as Ouvrir.
    virtual bool OuvrirAvecTitre(QWidget* pParent, const QString& strTitre, const QString& strFiltre,
                                 QString& strChemin)
    {
        (void)strTitre;
        return Ouvrir(pParent, strFiltre, strChemin);
    }
    virtual bool EnregistrerSous(QWidget* pParent, const QString& strFiltre, const QString& strDefaut,
                                 QString& strChemin) = 0;
    // An open dialog that takes one or more files. By default it answers as
    // Ouvrir, with one file.
    virtual bool OuvrirPlusieurs(QWidget* pParent, const QString& strFiltre, QStringList& tabChemins)
    {
        QString strChemin;
        tabChemins.clear();
        if (!Ouvrir(pParent, strFiltre, strChemin))
            return false;
        tabChemins.append(strChemin);
        return true;
    }
};

// Extension of the first pattern of a filter ("sen" for "Sentoly Files (*.sen);;..."), or empty.
QString SuffixeParDefaut(const QString& strFiltre);

// nullptr restores the real dialogs. The caller keeps ownership; returns the previous one.
IDialoguesFichier* SetDialoguesFichier(IDialoguesFichier* p);
IDialoguesFichier& DialoguesFichier();
