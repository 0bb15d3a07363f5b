#include "GridDelegate.h"
#include "GridModel.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

namespace
{
constexpr int LARGEUR_FLECHE = 11;  // drop-down mark of combo cells, pixels
constexpr int ETIREMENT_CHOIX = 60; // narrowest a choice is drawn, percent
} // namespace

QFont PoliceAjustee(QFont police, const QString& strTexte, int nLargeur, int nEtirementMin,
                    const std::function<qreal(const QFont&)>& fnLargeur)
{
    auto fnMesure = [&](const QFont& f) {
        return fnLargeur ? fnLargeur(f) : QFontMetrics(f).horizontalAdvance(strTexte);
    };
    for (int nEtirement = 95; nEtirement >= nEtirementMin && nLargeur > 0 && fnMesure(police) > nLargeur;
         nEtirement -= 5)
        police.setStretch(nEtirement);
    return police;
}

CGridDelegate::CGridDelegate(CGridModel* pModele, QObject* pParent)
    : QStyledItemDelegate(pParent), m_pModele(pModele)
{
    // The view tells which cell is under the pointer only when it gets hover events.
    if (auto* pVue = qobject_cast<QAbstractItemView*>(pParent))
        pVue->viewport()->setAttribute(Qt::WA_Hover);
}

bool CGridDelegate::MontreFleche(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!index.data(CGridModel::RoleCombo).toBool())
        return false;
    if (option.state & QStyle::State_MouseOver)
        return true;
    const auto* pVue = qobject_cast<const QAbstractItemView*>(option.widget);
    return pVue && pVue->currentIndex() == index;
}

void CGridDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    // The drop-down mark takes room from the value only where the user is about
    // to choose: on the current cell and under the pointer.
    const bool bCombo = MontreFleche(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (bCombo)
        opt.rect.adjust(0, 0, -LARGEUR_FLECHE, 0);
    const QWidget* pWidget = option.widget;
    QStyle* pStyle = pWidget ? pWidget->style() : QApplication::style();
    if (index.data(CGridModel::RoleCombo).toBool() && !opt.text.isEmpty()) {
        const int nLargeur = opt.rect.width() - 2 * MargeTexte(pStyle, pWidget);
        // Measured on the laid-out copies, so that a narrowed choice is laid out once.
        auto fnLargeur = [&](const QFont& f) { return TextePrepare(f, opt.text).size().width(); };
        if (fnLargeur(opt.font) > nLargeur) {
            opt.font = PoliceAjustee(opt.font, opt.text, nLargeur, ETIREMENT_CHOIX, fnLargeur);
            opt.fontMetrics = QFontMetrics(opt.font);
        }
    }
    if (bCombo) {
        // Background over the whole cell first, then the item in the narrowed rectangle.
        const QVariant fond = index.data(Qt::BackgroundRole);
        if (fond.canConvert<QBrush>())
            pPainter->fillRect(option.rect, fond.value<QBrush>());
    }
    DessineElement(pPainter, opt, pStyle, pWidget);
    if (bCombo) {
        QStyleOption fleche;
        fleche.initFrom(pWidget ? pWidget : static_cast<QWidget*>(nullptr));
        const QRect& r = option.rect;
        fleche.rect =
            QRect(r.right() - LARGEUR_FLECHE + 1, r.top() + (r.height() - 8) / 2, LARGEUR_FLECHE - 2, 8);
        fleche.palette.setColor(QPalette::ButtonText, QColor(64, 64, 64));
        fleche.palette.setColor(QPalette::WindowText, QColor(64, 64, 64));
        fleche.state = QStyle::State_Enabled;
        pStyle->drawPrimitive(QStyle::PE_IndicatorArrowDown, &fleche, pPainter, pWidget);
    }
}

void CGridDelegate::DessineElement(QPainter* pPainter, const QStyleOptionViewItem& opt, QStyle* pStyle,
                                   const QWidget* pWidget) const
{
    if (opt.text.isEmpty() || (opt.features & QStyleOptionViewItem::HasDecoration)) {
        pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, pWidget);
        return;
    }
    // The style lays the text out again at every paint, which costs about as
    // much as the rest of the grid: it draws the cell without its text, and
    // the text is drawn from laid-out copies kept between paints.
    QStyleOptionViewItem sansTexte = opt;
    sansTexte.text.clear();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &sansTexte, pPainter, pWidget);
    const QStaticText& texte = TextePrepare(opt.font, opt.text);
    const int nMarge = MargeTexte(pStyle, pWidget);
    const QRect zone = opt.rect.adjusted(nMarge, 0, -nMarge, 0);
    const QSize taille(qCeil(texte.size().width()), QFontMetrics(opt.font).height());
    const QRect rTexte = QStyle::alignedRect(opt.direction, opt.displayAlignment, taille, zone);
    const QPalette::ColorGroup groupe = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                        : opt.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;
    pPainter->save();
    pPainter->setClipRect(opt.rect);
    pPainter->setFont(opt.font);
    pPainter->setPen(opt.palette.color(groupe, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
    pPainter->drawStaticText(rTexte.topLeft(), texte);
    pPainter->restore();
}

int CGridDelegate::MargeTexte(const QStyle* pStyle, const QWidget* pWidget)
{
    return pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pWidget) + 1;
}

const QStaticText& CGridDelegate::TextePrepare(const QFont& police, const QString& strTexte) const
{
    // One store per font but for its stretch: choices drawn narrower keep theirs.
    QFont policeBase = police;
    policeBase.setStretch(QFont::AnyStretch);
    if (m_textes.size() > 4096 || m_policeTextes != policeBase) {
        m_textes.clear();
        m_policeTextes = policeBase;
    }
    const std::pair<int, QString> cle(police.stretch(), strTexte);
    auto it = m_textes.find(cle);
    if (it == m_textes.end()) {
        QStaticText texte(strTexte);
        texte.setTextFormat(Qt::PlainText);
        texte.prepare(QTransform(), police);
        it = m_textes.insert(cle, texte);
    }
    return *it;
}

QWidget* CGridDelegate::createEditor(QWidget* pParent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const
{
    const CGridModel& modele = *m_pModele;
    const CGridCell* pCellule = modele.GetCellule(modele.LigneGrille(index), modele.ColonneGrille(index));
    if (pCellule && pCellule->m_bCombo) {
        auto* pCombo = new QComboBox(pParent);
        pCombo->setEditable(true);
        pCombo->setInsertPolicy(QComboBox::NoInsert);
        pCombo->setFrame(false);
        pCombo->addItems(pCellule->m_tabOptions);
        pCombo->setMaxVisibleItems(std::max(1, static_cast<int>(pCellule->m_tabOptions.size())));
        // Values are compared byte for byte: completion must never change their case.
        if (pCombo->completer())
            pCombo->completer()->setCaseSensitivity(Qt::CaseSensitive);
        auto* pDelegue = const_cast<CGridDelegate*>(this);
        connect(pCombo, &QComboBox::activated, pDelegue, [pDelegue, pCombo](int) {
            emit pDelegue->commitData(pCombo);
            emit pDelegue->closeEditor(pCombo, QAbstractItemDelegate::NoHint);
        });
        if (m_bOuvrirListe)
            QTimer::singleShot(0, pCombo, [pCombo] { pCombo->showPopup(); });
        m_bOuvrirListe = false;
        return pCombo;
    }
    m_bOuvrirListe = false;
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setFrame(false);
    return pEdit;
}

void CGridDelegate::setEditorData(QWidget* pEditeur, const QModelIndex& index) const
{
    const QString strTexte = index.data(Qt::EditRole).toString();
    if (auto* pCombo = qobject_cast<QComboBox*>(pEditeur)) {
        const QSignalBlocker bloque(pCombo);
        pCombo->setCurrentIndex(pCombo->findText(strTexte, Qt::MatchExactly | Qt::MatchCaseSensitive));
        pCombo->setEditText(strTexte);
        // As in a plain cell, the first key typed replaces the whole text.
        if (pCombo->lineEdit())
            pCombo->lineEdit()->selectAll();
    } else if (auto* pEdit = qobject_cast<QLineEdit*>(pEditeur)) {
        pEdit->setText(strTexte);
    }
}

void CGridDelegate::setModelData(QWidget* pEditeur, QAbstractItemModel* pModele,
                                 const QModelIndex& index) const
{
    if (auto* pCombo = qobject_cast<QComboBox*>(pEditeur))
        pModele->setData(index, pCombo->currentText(), Qt::EditRole);
    else if (auto* pEdit = qobject_cast<QLineEdit*>(pEditeur))
        pModele->setData(index, pEdit->text(), Qt::EditRole);
}

void CGridDelegate::updateEditorGeometry(QWidget* pEditeur, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const
{
    QRect r = option.rect;
    if (qobject_cast<QComboBox*>(pEditeur))
        r.setWidth(std::max(r.width(), pEditeur->minimumSizeHint().width()));
    pEditeur->setGeometry(r);
}

bool CGridDelegate::eventFilter(QObject* pObjet, QEvent* pEvenement)
{
    // A combo would take the wheel to pick another option (and end the edit with
    // it) when the user only meant to scroll: the wheel goes to the grid instead.
    if (pEvenement->type() == QEvent::Wheel)
        if (auto* pCombo = qobject_cast<QComboBox*>(pObjet); pCombo && pCombo->parentWidget()) {
            QCoreApplication::sendEvent(pCombo->parentWidget(), pEvenement);
            return true;
        }
    return QStyledItemDelegate::eventFilter(pObjet, pEvenement);
}
