/*
 * Supplies the file dialogs through one replaceable object. Callers ask DialoguesFichier() for the
 * current implementation: the one installed by SetDialoguesFichier, else the static Qt one. The Qt
 * version reports Cancel as an empty result and a false return.
 */
#include "DialoguesFichier.h"
#include "Langue.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace
{

class CDialoguesQt : public IDialoguesFichier
{
  public:
    bool Ouvrir(QWidget* pParent, const QString& strFiltre, QString& strChemin) override
    {
        return OuvrirAvecTitre(pParent, CTrCadre::tr("Open"), strFiltre, strChemin);
    }
    bool OuvrirAvecTitre(QWidget* pParent, const QString& strTitre, const QString& strFiltre,
                         QString& strChemin) override
    {
        // Cancel yields an empty string, so the caller's previous path is overwritten in that case
        // too.
        strChemin = QFileDialog::getOpenFileName(pParent, strTitre, QString(), strFiltre);
        return !strChemin.isEmpty();
    }
    bool OuvrirPlusieurs(QWidget* pParent, const QString& strFiltre, QStringList& tabChemins) override
    {
        tabChemins = QFileDialog::getOpenFileNames(pParent, CTrCadre::tr("Open"), QString(), strFiltre);
        return !tabChemins.isEmpty();
    }
    bool EnregistrerSous(QWidget* pParent, const QString& strFiltre, const QString& strDefaut,
                         QString& strChemin) override
    {
        QFileDialog dlg(pParent, CTrCadre::tr("Save As"), QString(), strFiltre);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without extension gets it before the dialog checks
        // whether that file exists, so replacing it is always asked.
        dlg.setDefaultSuffix(SuffixeParDefaut(strFiltre));
        if (!strDefaut.isEmpty())
            dlg.selectFile(strDefaut);
        // Cleared first, so that Cancel leaves an empty path and returns false.
        strChemin.clear();
        if (dlg.exec() == QDialog::Accepted)
            strChemin = dlg.selectedFiles().value(0);
        return !strChemin.isEmpty();
    }
};

CDialoguesQt s_dialoguesQt;
IDialoguesFichier* s_pDialogues = nullptr;

} // namespace

QString SuffixeParDefaut(const QString& strFiltre)
{
    // Finds the first "(*.ext" anywhere in the filter: "All Files (*);;Sentoly Files (*.sen)"
    // still gives "sen". Without a match the result is empty and no suffix is added.
    static const QRegularExpression s_motif(QStringLiteral("\\(\\*\\.(\\w+)"));
    const QRegularExpressionMatch m = s_motif.match(strFiltre);
    return m.hasMatch() ? m.captured(1) : QString();
}

IDialoguesFichier* SetDialoguesFichier(IDialoguesFichier* p)
{
    // The result is nullptr when the Qt dialogs were in use; passing it back later restores them.
    // The installed object is not deleted here and must outlive its use.
    IDialoguesFichier* pPrecedent = s_pDialogues;
    s_pDialogues = p;
    return pPrecedent;
}

IDialoguesFichier& DialoguesFichier()
{
    return s_pDialogues ? *s_pDialogues : s_dialoguesQt;
}
