#pragma once
// Text printer: a list of lines printed as pages with a header (title,
// subtitle, rule), a rule under every line, and a footer (rule, date, page
// number out of the page count).
//
// Slot k of a page is the band y = k × lh to (k + 1) × lh, lh being the line
// height of the device's default font. With P = page height ÷ lh − 4 usable
// slots, the header takes slots 0 to 2, the text lines slots 4 to P
// (P − 3 lines a page) and the footer slots P + 2 and P + 3.
//
// Use: SetEntete, AjouteLigne..., then either Imprime, or, from the hooks of
// a print preview, OnBeginPrinting (or Pagine) and OnPrint (or ImprimePages).
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "printing/LigneImpression.h"

class QPrinter;
class QWidget;
struct CInfoImpression;

class CImpressionTexte
{
  public:
    // ImprimePages of every page.
    static constexpr int TOUTES_LES_PAGES = 0;

    CImpressionTexte() = default;
    CImpressionTexte(const CImpressionTexte&) = delete;
    CImpressionTexte& operator=(const CImpressionTexte&) = delete;

    // nMarge: left margin in percent of the page width, -1 for 10 %.
    // nTailleCaractere: font height in device pixels (> 0 cell height,
    // < 0 character height), -1 for 10 points. Stamps the date
    // ("%d/%m/%y  %H:%M", local time) that every footer shows.
    void SetEntete(const QString& strTitre, const QString& strSousTitre, int nMarge, int nTailleCaractere,
                   bool bGras);
    // The same with Windows-1252 texts.
    void SetEntete(const std::string& strTitre, const std::string& strSousTitre, int nMarge,
                   int nTailleCaractere, bool bGras);

    void AjouteLigne(const QString& strTexte, COLORREF crCouleur = 0, int nFormat = 0);
    void AjouteLigne(const std::string& strTexte, COLORREF crCouleur = 0, int nFormat = 0);
    void AjouteLigneVide();
    // Lines made of fixed-width columns, tabLargeurs characters each in
    // order. When they are wider than the page, every line prints in bands,
    // one after the other as spreadsheets do, each band on pages of its own
    // and holding the columns tabRepetees (the place's number and name) before
    // the next columns that fit.
    void SetColonnes(std::vector<int> tabLargeurs, std::vector<int> tabRepetees);
    int GetNbBandes() const { return m_nNbBandes; }

    // Prints every page in a new job on the application's current printer,
    // after the print dialog when bAvecDialogue; the job is named after the
    // subtitle. Returns false when the dialog was cancelled (nothing printed,
    // nothing changed) or the job could not start.
    bool Imprime(bool bAvecDialogue, QWidget* pParent = nullptr);
    // Prints every page on the given printer, without a dialog.
    bool Imprime(QPrinter& imprimante);

    // Lays the pages out on the device: line height, usable slots, page
    // width, left margin and page count.
    void Pagine(CImprContexte& dc);
    // Draws page nPage, or every page for TOUTES_LES_PAGES, on the device
    // Pagine last ran on. Every page is laid out; only the drawn ones open a
    // page on the device and produce output.
    void ImprimePages(CImprContexte& dc, int nPage = TOUTES_LES_PAGES);

    // Print preview hooks: pagination and page range 1 to the page count;
    // then one page.
    void OnBeginPrinting(CImprContexte& dc, CInfoImpression& info);
    void OnPrint(CImprContexte& dc, CInfoImpression& info);

    int GetNbPages() const { return m_nNbPages; }
    int GetHauteurLigne() const { return m_nHauteurLigne; }
    int GetNbLignesPage() const { return m_nNbLignesPage; }
    int GetMargeGauche() const { return m_nMargeGauche; }
    const QString& GetDate() const { return m_strDate; }

    int m_nMarge = -1;
    int m_nTailleCaractere = -1;
    bool m_bGras = false;
    // A null entry is a missing line.
    std::vector<std::unique_ptr<CLigneImpression>> m_tabLignes;
    CImprContexte* m_pDC = nullptr;
    QString m_strTitre;
    QString m_strSousTitre;
    QString m_strDate;

  private:
    void ImprimeTravail(CImprContexte& dc);
    // The lines as printed: the bands when the columns do not fit, else m_tabLignes.
    const std::vector<std::unique_ptr<CLigneImpression>>& Lignes() const;
    void DecoupeEnBandes();
    QFont PoliceImpression() const;
    void Texte(int nCase, const QString& strTexte, COLORREF crCouleur, bool bCentre = false);
    void Regle(int y);

    int m_nLargeurPage = 0;
    int m_nMargeGauche = 0;
    int m_nHauteurLigne = 1;
    int m_nNbLignesPage = 0; // P, the last slot of text lines
    int m_nLigneCourante = 0;
    int m_nPageCourante = 0;
    int m_nNbPages = 0;
    bool m_bDessine = false;
    std::vector<int> m_tabLargeursColonnes;
    std::vector<int> m_tabColonnesRepetees;
    std::vector<std::unique_ptr<CLigneImpression>> m_tabLignesBandes;
    int m_nNbBandes = 1;
};
