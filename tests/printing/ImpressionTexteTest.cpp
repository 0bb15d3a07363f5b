// The text printer, printed to PDF and read back with poppler's tools, or
// drawn on an image where exact colours and rules are checked.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "AideImpression.h"
#include "platform/ImprContexte.h"
#include "printing/ImpressionTexte.h"

namespace
{
// Line height of the default font on a 600 dpi printer.
int HauteurLigne600()
{
    QTemporaryDir dossier;
    auto pImprimante = ImprimantePdf(dossier.filePath(QStringLiteral("x.pdf")), 4800, 6600);
    QPainter peintre(pImprimante.get());
    CImprContexte dc(peintre, false);
    CImpressionTexte impression;
    impression.Pagine(dc);
    return impression.GetHauteurLigne();
}

QString Numero(int n)
{
    return QStringLiteral("L%1").arg(n, 3, 10, QLatin1Char('0'));
}

int NbLignesCorps(const QString& strPage)
{
    return static_cast<int>(strPage.count(QRegularExpression(QStringLiteral("\\bL\\d{3}\\b"))));
}

struct SPdf {
    QTemporaryDir dossier;
    QString strFichier = dossier.filePath(QStringLiteral("texte.pdf"));
};
} // namespace

// A page as high as 66 line heights has P = 62: text lines in slots 4 to 62,
// 59 a page. Pagination counts a page more as soon as the 59th line comes.
TEST(ImpressionTexte, PaginationAlongTheLines)
{
    const int lh = HauteurLigne600();
    ASSERT_GT(lh, 80); // a 10-point font at 600 dpi
    ASSERT_LT(lh, 120);
    const int nHauteur = 66 * lh + lh / 2;

    struct SCas {
        const char* szNom;
        std::vector<QString> tabLignes; // "L" lines are numbered, others as given
        std::vector<int> tabParPage;
    };
    auto numerotees = [](int n, std::vector<QString> tab = {}) {
        for (int i = 1; i <= n; ++i)
            tab.push_back(QStringLiteral("L"));
        return tab;
    };
    const std::vector<SCas> tabCas = {
        {"58 lignes", numerotees(58), {58}},
        {"59 lignes", numerotees(59), {59, 0}},
        {"60 lignes", numerotees(60), {59, 1}},
        {"saut en tete", numerotees(3, {QStringLiteral("\f")}), {0, 3}},
        {"saut au milieu",
         [&] {
             auto tab = numerotees(10);
             tab.push_back(QStringLiteral("\f"));
             return numerotees(5, tab);
         }(),
         {10, 5}},
    };
    for (const SCas& cas : tabCas) {
        SCOPED_TRACE(cas.szNom);
        SPdf pdf;
        auto pImprimante = ImprimantePdf(pdf.strFichier, 4800, nHauteur);
        CImpressionTexte impression;
        impression.SetEntete(QStringLiteral("Titre"), QStringLiteral("Sous-titre"), -1, -1, false);
        int n = 0;
        for (const QString& strLigne : cas.tabLignes)
            impression.AjouteLigne(strLigne == QLatin1String("L") ? Numero(++n) : strLigne);
        ASSERT_TRUE(impression.Imprime(*pImprimante));
        EXPECT_EQ(impression.GetNbLignesPage(), 62);
        EXPECT_EQ(impression.GetNbPages(), static_cast<int>(cas.tabParPage.size()));

        const QStringList tabPages = PagesTexte(pdf.strFichier);
        ASSERT_EQ(tabPages.size(), static_cast<int>(cas.tabParPage.size()));
        int nPremiere = 1;
        for (int p = 0; p < tabPages.size(); ++p) {
            EXPECT_EQ(NbLignesCorps(tabPages[p]), cas.tabParPage[p]) << "page " << p + 1;
            if (cas.tabParPage[p] > 0) { // lines follow on in order
                EXPECT_TRUE(tabPages[p].contains(Numero(nPremiere))) << "page " << p + 1;
            }
            nPremiere += cas.tabParPage[p];
            EXPECT_TRUE(tabPages[p].contains(QStringLiteral("Titre")));
            EXPECT_TRUE(tabPages[p].contains(QStringLiteral("%1 / %2").arg(p + 1).arg(tabPages.size())));
        }
    }
}

// Header and footer on every page, in order from top to bottom; the
// Windows-1252 title; the job named after the subtitle; a missing line.
TEST(ImpressionTexte, HeaderLinesAndFooter)
{
    SPdf pdf;
    auto pImprimante = ImprimantePdf(pdf.strFichier, 4800, 6600);
    CImpressionTexte impression;
    impression.SetEntete(std::string("Donn\xe9"
                                     "es du raid"),
                         std::string("Travers\xe9"
                                     "e.sen"),
                         10, 55, false);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d  \\d\\d:\\d\\d$"))
                    .match(impression.GetDate())
                    .hasMatch())
        << impression.GetDate().toStdString();
    impression.AjouteLigne(std::string("Premi\xe8re ligne"));
    impression.m_tabLignes.push_back(nullptr);
    impression.AjouteLigne(QStringLiteral("Derniere ligne"));
    ASSERT_TRUE(impression.Imprime(*pImprimante));

    const QStringList tabPages = PagesTexte(pdf.strFichier);
    ASSERT_EQ(tabPages.size(), 1);
    // pdftotext widens runs of blanks: compare with blanks collapsed.
    const QString page = tabPages[0].simplified();
    const QStringList tabAttendus = {QStringLiteral("Données du raid"),
                                     QStringLiteral("Traversée.sen"),
                                     QStringLiteral("Première ligne"),
                                     QStringLiteral("Erreur impression !!!!!!!!!!!!"),
                                     QStringLiteral("Derniere ligne"),
                                     impression.GetDate().simplified(),
                                     QStringLiteral("1 / 1")};
    qsizetype nPosition = -1;
    for (const QString& strAttendu : tabAttendus) {
        const qsizetype n = page.indexOf(strAttendu);
        EXPECT_GT(n, nPosition) << strAttendu.toStdString();
        nPosition = std::max(nPosition, n);
    }
    EXPECT_TRUE(
        Sortie(QStringLiteral("pdfinfo"), {pdf.strFichier}).contains(QStringLiteral("Traversée.sen")));
}

// The left margin, in percent of the page width or 10 % for -1; texts start
// there and rules run from there to the right edge.
TEST(ImpressionTexte, LeftMargin)
{
    struct SCas {
        int nMarge;
        int nAttendue; // device pixels on a 4800-pixel-wide page
    };
    for (const SCas cas : {SCas{-1, 480}, SCas{15, 720}, SCas{0, 0}}) {
        SCOPED_TRACE(cas.nMarge);
        SPdf pdf;
        auto pImprimante = ImprimantePdf(pdf.strFichier, 4800, 6600);
        CImpressionTexte impression;
        impression.SetEntete(QStringLiteral("Titre"), QStringLiteral("Sous"), cas.nMarge, -1, false);
        impression.AjouteLigne(QStringLiteral("MMMM"));
        ASSERT_TRUE(impression.Imprime(*pImprimante));
        EXPECT_EQ(impression.GetMargeGauche(), cas.nAttendue);

        // Word boxes in points: 600 device pixels are 72 points.
        const QString strBoites = Sortie(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-bbox"), pdf.strFichier, QStringLiteral("-")});
        const auto m = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>MMMM<")).match(strBoites);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_NEAR(m.captured(1).toDouble(), cas.nAttendue * 72.0 / 600, 1.5);

        // At 120 dpi (5 device pixels a pixel): the rule under the line, at y = 5 lh - 6.
        const QImage image = ImagePage(pdf.strFichier, 1, 120, pdf.dossier);
        ASSERT_EQ(image.width(), 960);
        const int y = (5 * impression.GetHauteurLigne() - 6) / 5;
        auto sombre = [&](int x) { return qGray(image.pixel(x, y)) < 128; };
        if (cas.nAttendue > 0) {
            EXPECT_FALSE(sombre(cas.nAttendue / 5 - 2));
        }
        EXPECT_TRUE(sombre(cas.nAttendue / 5 + 1));
        EXPECT_TRUE(sombre(image.width() - 1));
    }
}

// The printing font: 10 points for -1, a cell height in device pixels for a
// positive size, bold or not.
TEST(ImpressionTexte, PrintingFont)
{
    struct SCas {
        int nTaille;
        bool bGras;
        double fHauteurPoints; // height of a word box
    };
    const QFont mono(QStringLiteral("Courrier"));
    for (const SCas cas : {SCas{-1, false, 0}, SCas{-1, true, 0}, SCas{55, false, 55 * 72.0 / 600}}) {
        SCOPED_TRACE(testing::Message() << cas.nTaille << (cas.bGras ? " gras" : ""));
        SPdf pdf;
        auto pImprimante = ImprimantePdf(pdf.strFichier, 4800, 6600);
        CImpressionTexte impression;
        impression.SetEntete(QStringLiteral("Titre"), QStringLiteral("Sous"), -1, cas.nTaille, cas.bGras);
        impression.AjouteLigne(QStringLiteral("Mot"));
        ASSERT_TRUE(impression.Imprime(*pImprimante));

        const QString strBoites = Sortie(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-bbox"), pdf.strFichier, QStringLiteral("-")});
        const auto m =
            QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Mot<"))
                .match(strBoites);
        ASSERT_TRUE(m.hasMatch());
        const double fHauteur = m.captured(2).toDouble() - m.captured(1).toDouble();
        if (cas.nTaille == -1) {
            // A 10-point em (83 device pixels at 600 dpi); the box holds ascent and descent.
            EXPECT_GT(fHauteur, 10.0);
            EXPECT_LT(fHauteur, 13.0);
        } else {
            EXPECT_NEAR(fHauteur, cas.fHauteurPoints, 0.5);
        }
        const QString strPolices = Sortie(QStringLiteral("pdffonts"), {pdf.strFichier});
        EXPECT_EQ(strPolices.contains(QStringLiteral("Mono-Bold")), cas.bGras) << strPolices.toStdString();
        EXPECT_TRUE(strPolices.contains(QStringLiteral("Mono"))) << strPolices.toStdString();
    }
}

// Drawn on a 600 dpi image: the colour rule is numeric on blue × 65536 +
// green × 256 + red; blank lines leave their bands empty; every text line
// has its rule just under it.
TEST(ImpressionTexte, ColoursAndRules)
{
    QImage image(1600, 1600, QImage::Format_RGB32);
    image.setDotsPerMeterX(23622); // 600 dpi
    image.setDotsPerMeterY(23622);
    image.fill(Qt::white);
    CImpressionTexte impression;
    impression.SetEntete(QStringLiteral("T"), QStringLiteral("S"), 0, -60, false);
    struct SLigne {
        COLORREF crDemandee;
        QColor attendue;
    };
    const std::vector<SLigne> tabLignes = {
        {CouleurRGB(255, 0, 0), QColor(255, 0, 0)},         // 255
        {CouleurRGB(0, 0, 255), QColor(128, 128, 128)},     // 16711680
        {CouleurRGB(200, 200, 200), QColor(128, 128, 128)}, // 13158600
        {CouleurRGB(199, 200, 200), QColor(199, 200, 200)}, // 13158599
        {CouleurRGB(0, 200, 0), QColor(0, 200, 0)},
    };
    for (const SLigne& ligne : tabLignes)
        impression.AjouteLigne(QStringLiteral("HHHH"), ligne.crDemandee);
    impression.AjouteLigneVide();
    impression.AjouteLigneVide();
    impression.AjouteLigne(QStringLiteral("HHHH"));
    {
        QPainter peintre(&image);
        CImprContexte dc(peintre, false);
        impression.Pagine(dc);
        impression.ImprimePages(dc, 1);
    }
    const int lh = impression.GetHauteurLigne();
    ASSERT_GE(impression.GetNbLignesPage(), 4 + 8);

    auto bandeContient = [&](int nCase, QRgb couleur) {
        for (int y = nCase * lh; y < (nCase + 1) * lh - 8; ++y)
            for (int x = 0; x < 600; ++x)
                if (image.pixel(x, y) == couleur)
                    return true;
        return false;
    };
    auto bandeBlanche = [&](int nCase) {
        for (int y = nCase * lh; y < (nCase + 1) * lh; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    };
    for (std::size_t i = 0; i < tabLignes.size(); ++i) {
        const int nCase = 4 + static_cast<int>(i);
        SCOPED_TRACE(nCase);
        EXPECT_TRUE(bandeContient(nCase, tabLignes[i].attendue.rgb()));
        EXPECT_FALSE(bandeContient(nCase, QColor(0, 0, 255).rgb()));
        EXPECT_EQ(image.pixel(image.width() - 1, (nCase + 1) * lh - 6), qRgb(0, 0, 0)); // its rule
    }
    EXPECT_TRUE(bandeBlanche(9));
    EXPECT_TRUE(bandeBlanche(10));
    EXPECT_TRUE(bandeContient(11, qRgb(0, 0, 0)));
    // Header rule through the middle of slot 2.
    EXPECT_EQ(image.pixel(800, 2 * lh + lh / 2), qRgb(0, 0, 0));
}
