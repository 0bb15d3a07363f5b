/*
 * Fills and reads edits and lists for the dialogs while holding back what the Qt widgets do by
 * themselves: cutting long text, using bare line feeds and signalling selections made by the
 * program.
 */
#include "SaisieLimitee.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/Dialogue.h"
#include "platform/EchangeDonnees.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

void MontreTexteEntier(CDialogue* pDlg, int nId, const std::string& strValeur, int nMax)
{
    auto* pEdit = pDlg->Controle<QLineEdit>(nId);
    const QString str = DepuisCp1252(strValeur);
    if (pEdit && str.size() > nMax) {
        // setText cuts at the maximum length, so the limit is lifted first; 32767 is QLineEdit's
        // own default.
        pEdit->setMaxLength(32767);
        pEdit->setText(str);
    }
}

void DDX_TexteMultiLigne(CDataExchange* pDX, int nId, std::string& strValeur)
{
    if (pDX->Echoue())
        return;
    auto* pEdit = qobject_cast<QPlainTextEdit*>(pDX->PrepareCtrl(nId));
    if (!pEdit)
        return;
    if (!pDX->m_bSaveAndValidate) {
        QString str = DepuisCp1252(strValeur);
        str.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        pEdit->setPlainText(str);
        // The flag starts clear here, so that on saving it tells whether the user typed anything.
        pEdit->document()->setModified(false);
        return;
    }
    if (!pEdit->document()->isModified())
        return;
    QString str = pEdit->toPlainText();
    str.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    std::string strOctets;
    if (!VersCp1252(str, strOctets)) {
        AfxMessageBox(MessageCp1252(), MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
        return;
    }
    strValeur = std::move(strOctets);
}

int SelectionListe(const QListWidget* pListe)
{
    const QList<QListWidgetItem*> tab = pListe->selectedItems();
    return tab.isEmpty() ? -1 : pListe->row(tab.front());
}

void SelectionneSansSignal(QListWidget* pListe, int nLigne)
{
    const QSignalBlocker bloque(pListe);
    // The selection model is a QObject of its own: blocking the list alone would let its signals
    // through.
    const QSignalBlocker bloqueSelection(pListe->selectionModel());
    pListe->clearSelection();
    if (nLigne >= 0 && nLigne < pListe->count()) {
        pListe->setCurrentRow(nLigne, QItemSelectionModel::ClearAndSelect);
    }
    // With those signals blocked the view is not told to repaint, so it is asked to here.
    pListe->viewport()->update();
}
