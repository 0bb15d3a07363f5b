#pragma once
// Helpers of the printing tests: PDF printers of a known size, and reading
// printed pages back with poppler's tools.
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A 600 dpi PDF printer whose whole sheet is the printable area, nLargeur x
// nHauteur device pixels.
inline std::unique_ptr<QPrinter> ImprimantePdf(const QString& strFichier, int nLargeur, int nHauteur)
{
    auto pImprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pImprimante->setResolution(600);
    pImprimante->setOutputFormat(QPrinter::PdfFormat);
    pImprimante->setOutputFileName(strFichier);
    // 600 device pixels are 72 points.
    const QPageSize taille(QSizeF(nLargeur * 72.0 / 600, nHauteur * 72.0 / 600), QPageSize::Point,
                           QStringLiteral("essai"), QPageSize::ExactMatch);
    pImprimante->setPageLayout(QPageLayout(taille, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pImprimante->setFullPage(true);
    return pImprimante;
}

inline QString Sortie(const QString& strProgramme, const QStringList& tabArguments)
{
    QProcess processus;
    processus.start(strProgramme, tabArguments);
    processus.waitForFinished(60000);
    return QString::fromUtf8(processus.readAllStandardOutput());
}

// The text of every page (pdftotext -layout), in order.
inline QStringList PagesTexte(const QString& strPdf)
{
    QStringList tabPages =
        Sortie(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), strPdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    if (!tabPages.isEmpty() && tabPages.last().trimmed().isEmpty())
        tabPages.removeLast();
    return tabPages;
}

inline int NbPagesPdf(const QString& strPdf)
{
    const QString strInfo = Sortie(QStringLiteral("pdfinfo"), {strPdf});
    for (const QString& strLigne : strInfo.split(QLatin1Char('\n')))
        if (strLigne.startsWith(QLatin1String("Pages:")))
            return strLigne.mid(6).trimmed().toInt();
    return -1;
}

// Page nPage rendered at nDpi dots per inch.
inline QImage ImagePage(const QString& strPdf, int nPage, int nDpi, const QTemporaryDir& dossier)
{
    const QString strRacine = dossier.filePath(QStringLiteral("page"));
    const QString strNumero = QString::number(nPage);
    Sortie(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(nDpi), QStringLiteral("-f"),
                                        strNumero, QStringLiteral("-l"), strNumero, QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), strPdf, strRacine});
    return QImage(strRacine + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
