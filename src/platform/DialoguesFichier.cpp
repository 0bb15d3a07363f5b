#include "DialoguesFichier.h"

#include <QFileDialog>

namespace
{

class CDialoguesQt : public IDialoguesFichier
{
  public:
    bool Ouvrir(QWidget* pParent, const QString& strFiltre, QString& strChemin) override
    {
        strChemin = QFileDialog::getOpenFileName(pParent, QStringLiteral("Open"), QString(), strFiltre);
        return !strChemin.isEmpty();
    }
    bool EnregistrerSous(QWidget* pParent, const QString& strFiltre, const QString& strDefaut,
                         QString& strChemin) override
    {
        strChemin = QFileDialog::getSaveFileName(pParent, QStringLiteral("Save As"), strDefaut, strFiltre);
        return !strChemin.isEmpty();
    }
};

CDialoguesQt s_dialoguesQt;
IDialoguesFichier* s_pDialogues = nullptr;

} // namespace

IDialoguesFichier* SetDialoguesFichier(IDialoguesFichier* p)
{
    IDialoguesFichier* pPrecedent = s_pDialogues;
    s_pDialogues = p;
    return pPrecedent;
}

IDialoguesFichier& DialoguesFichier()
{
    return s_pDialogues ? *s_pDialogues : s_dialoguesQt;
}
