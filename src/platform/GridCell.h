#pragma once
// One cell of the grid control. Plain text cells and drop-down combo cells share
// this record; a combo cell adds the list of options its editor offers (and still
// accepts a typed value).
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CGridCell
{
  public:
    enum : unsigned { EtatNormal = 0, EtatLectureSeule = 0x1 };

    QString m_strTexte;
    QStringList m_tabOptions; // combo cells only
    qintptr m_nDonnee = 0;    // item data, free for the owner of the grid
    QRgb m_clrFond = qRgb(255, 255, 255);
    bool m_bFond = false; // false: the widget's own background
    int m_nImage = -1;    // index in the grid's image list, -1 for none
    unsigned m_nEtat = EtatNormal;
    bool m_bCombo = false;
};

// Class tag of the drop-down combo cell, for CGridWidget::SetClasseCellule<>.
struct CGridCellCombo {
};
