/*
 * Reads a whole HTML file as UTF-8 and shows it in a modal viewer; the help command only supplies
 * the path beside the program.
 */
#include "Aide.h"

#include "Icones.h"
#include "platform/Langue.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

QString CheminAide()
{
    return RepertoireProgramme() + QStringLiteral("/Sentoly.hlp");
}

void AfficheAide(QWidget* pParent)
{
    AfficheFichierAide(pParent, CheminAide());
}

void AfficheFichierAide(QWidget* pParent, const QString& strChemin)
{
    QFile fichier(strChemin);
    // A file that exists but can't be read also ends here, without a message.
    if (!fichier.open(QIODevice::ReadOnly))
        return;
    const QString strHtml = QString::fromUtf8(fichier.readAll());
    QDialog viewer(pParent);
    viewer.setObjectName(QStringLiteral("Aide"));
    viewer.setWindowTitle(CTr::tr("Aide de SENTOLY"));
    viewer.resize(760, 600);
    auto* pTexte = new QTextBrowser(&viewer);
    pTexte->setOpenLinks(true);
    pTexte->setOpenExternalLinks(false);
    pTexte->setHtml(strHtml);
    // The Close button has the reject role, so its click arrives as rejected.
    auto* pBoutons = new QDialogButtonBox(QDialogButtonBox::Close, &viewer);
    pBoutons->button(QDialogButtonBox::Close)->setText(CTr::tr("Fermer"));
    QObject::connect(pBoutons, &QDialogButtonBox::rejected, &viewer, &QDialog::reject);
    auto* pDisposition = new QVBoxLayout(&viewer);
    pDisposition->addWidget(pTexte);
    pDisposition->addWidget(pBoutons);
    // Blocks until the viewer is closed; the widgets created with new belong to viewer and are
    // destroyed with it.
    viewer.exec();
}
