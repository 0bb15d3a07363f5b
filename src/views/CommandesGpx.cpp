// "Importer une trace GPX..." (data window, "Conversions ..."): a recorded
// track made into the places of an empty raid. The file dialog, then the
// import dialog; a refused file shows the error box and changes nothing.
#include "views/CommandesDocument.h"
#include "views/IdCommandes.h"
#include "views/SentolyDocument.h"

#include "dialogs/ImportGpxDlg.h"
#include "files/Cp1252.h"
#include "files/GpxImport.h"
#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"

#include <QApplication>
#include <QFile>

namespace
{

void ImporteGpx(CSentolyDoc& doc)
{
    QWidget* pParent = QApplication::activeWindow();
    QString strChemin;
    if (!DialoguesFichier().Ouvrir(pParent, QStringLiteral("Traces GPX (*.gpx)"), strChemin))
        return;
    CImportGpxDlg dlg(pParent);
    if (dlg.DoModal() != IDOK)
        return;
    const SResultatGpx res =
        CGpxImport::Importe(QFile::encodeName(strChemin).toStdString(), dlg.Parametres(), doc);
    if (!res.m_bSucces) {
        std::string strMessage;
        Utf8VersCp1252(res.m_strMessage, strMessage);
        AfficheErreur("%s", strMessage.c_str());
        return;
    }
    if (res.m_bSansAltitude)
        AfxMessageBox(QString::fromUtf8(MSG_GPX_SANS_ALTITUDE), MB_OK | MB_ICONEXCLAMATION);
    doc.UpdateAllViews();
}

} // namespace

void AjouteCommandesGpx(CSentolyDocument& document)
{
    document.AjouteCommande(
        ID_FICHIER_GPX, [&document] { ImporteGpx(document.GetDoc()); },
        [&document](CCmdUI* pCmdUI) { pCmdUI->Enable(document.GetDoc().GetNbLieux() == 0); });
}
