/*
 * Translates finished French text whose numbers and names are already filled in, by finding which
 * catalogue line produced it. TraduitLigne first looks for an exact line, then matches patterns
 * built from the lines with conversions and puts the captured values into the translated format.
 * TraduitMessage applies it to each line of a message, TraduitCellules to the tab-separated cells
 * that pass a cheap filter. The patterns and the filter are built once from the French sources,
 * while the translation is looked up at each call, so a change of language needs no rebuilding.
 */
#include "MessagesTraduits.h"

#include "platform/Codec.h"
#include "platform/Langue.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace
{

// The lines of the messages, as the layers below write them; the translation
// file gets them from here.
const char* const s_tabLignes[] = {
    // MS-DOS import
    QT_TRANSLATE_NOOP("Sentoly", "Pb d'ouverture du fichier"),
    QT_TRANSLATE_NOOP("Sentoly", "Opération annulée."),
    QT_TRANSLATE_NOOP("Sentoly", "Version incompatible (%d)."),
    // GPX import
    QT_TRANSLATE_NOOP("Sentoly", "La trace ne donne aucune altitude : toutes les altitudes sont à 0 m."),
    QT_TRANSLATE_NOOP("Sentoly", "Le fichier \"%s\" est incomplet : il s'arrête avant la fin du document."),
    QT_TRANSLATE_NOOP("Sentoly", "Le fichier \"%s\" n'est pas un document XML lisible (ligne %d)."),
    QT_TRANSLATE_NOOP("Sentoly", "Le fichier \"%s\" n'est pas un fichier GPX (élément racine <%s>)."),
    QT_TRANSLATE_NOOP("Sentoly", "Le fichier \"%s\" ne contient aucun point de trace ni de route."),
    QT_TRANSLATE_NOOP("Sentoly", "Impossible de lire le fichier \"%s\"."),
    // Schedule tools
    QT_TRANSLATE_NOOP("Sentoly", "Tous vos horaires sont renseignés."),
    QT_TRANSLATE_NOOP("Sentoly", " Extrapolation inutile."),
    QT_TRANSLATE_NOOP("Sentoly", "Le jour %d ne pourra pas etre extrapolé."),
    QT_TRANSLATE_NOOP("Sentoly", "Il manque l'heure de départ le matin."),
    QT_TRANSLATE_NOOP("Sentoly", "Il manque l'heure d'arrivée le soir."),
    QT_TRANSLATE_NOOP("Sentoly", "Aucune extrapolation possible sur ce raid."),
    QT_TRANSLATE_NOOP("Sentoly", "Il faut rajouter des horaires."),
    QT_TRANSLATE_NOOP("Sentoly", "Il est possible d'extrapoler %d jours sur les %d jours du raid."),
    QT_TRANSLATE_NOOP("Sentoly", " Confirmer l'extrapolation ?"),
    QT_TRANSLATE_NOOP("Sentoly", "2ième passe d'extrapolation avec les vitesses moyennes suivantes :"),
    QT_TRANSLATE_NOOP("Sentoly", " montee : %4.0f m/h"),
    QT_TRANSLATE_NOOP("Sentoly", "descente : %4.0f m/h"),
    QT_TRANSLATE_NOOP("Sentoly", "Reset des temps"),
    QT_TRANSLATE_NOOP("Sentoly", "Inversion du raid ?"),
    QT_TRANSLATE_NOOP("Sentoly", "(avec reset des temps)"),
    // Pace calibration
    QT_TRANSLATE_NOOP("Sentoly",
                      "%s : la trace ne donne aucune heure, elle ne peut pas servir au calibrage."),
    QT_TRANSLATE_NOOP("Sentoly", "%s : jour %d écarté (moins d'une heure de marche)."),
    QT_TRANSLATE_NOOP("Sentoly", "Aucun jour d'au moins une heure de marche : rien à calibrer."),
    // Stage planner
    QT_TRANSLATE_NOOP("Sentoly", "Il faut au moins deux lieux pour répartir le raid en étapes."),
    QT_TRANSLATE_NOOP("Sentoly",
                      "%d jours demandés, mais %d lieux seulement permettent la nuit : au plus %d jours."),
    QT_TRANSLATE_NOOP(
        "Sentoly",
        "Aucune nuit possible entre « %s » (lieu %d) et « %s » (lieu %d) : ce trajet dure %s, plus "
        "que la journée maximale de %s."),
    QT_TRANSLATE_NOOP("Sentoly", "Durée maximale invalide : « %s » (H:MM attendu, plus de 0:00)."),
    // Cells of the statistics page
    QT_TRANSLATE_NOOP("Sentoly", "GENERAUX"),
    QT_TRANSLATE_NOOP("Sentoly", "Nb Lieux"),
    QT_TRANSLATE_NOOP("Sentoly", "%d Lieux"),
    QT_TRANSLATE_NOOP("Sentoly", "Nb Jour"),
    QT_TRANSLATE_NOOP("Sentoly", "%d jours"),
    QT_TRANSLATE_NOOP("Sentoly", "RAID"),
    QT_TRANSLATE_NOOP("Sentoly", "Moyennes"),
    QT_TRANSLATE_NOOP("Sentoly", "Etape %d"),
    QT_TRANSLATE_NOOP("Sentoly", "Horaire total"),
    QT_TRANSLATE_NOOP("Sentoly", "Horaire hors pause"),
    QT_TRANSLATE_NOOP("Sentoly", "Horaire pause"),
    QT_TRANSLATE_NOOP("Sentoly", "Deni montée"),
    QT_TRANSLATE_NOOP("Sentoly", "Horaire montee"),
    QT_TRANSLATE_NOOP("Sentoly", "Vit. montée"),
    QT_TRANSLATE_NOOP("Sentoly", "Deni descente"),
    QT_TRANSLATE_NOOP("Sentoly", "Horaire descente"),
    QT_TRANSLATE_NOOP("Sentoly", "Distance"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse linéaire"),
    QT_TRANSLATE_NOOP("Sentoly", "Horaire transport"),
    QT_TRANSLATE_NOOP("Sentoly", "MOYENNES PAR JOUR"),
    QT_TRANSLATE_NOOP("Sentoly", "%d m/jour"),
    QT_TRANSLATE_NOOP("Sentoly", "%5.1f km/jour"),
    QT_TRANSLATE_NOOP("Sentoly", "ETAPES MAXIMALES"),
    QT_TRANSLATE_NOOP("Sentoly", "ETAPES MINIMALES"),
    QT_TRANSLATE_NOOP("Sentoly", "Altitude"),
    QT_TRANSLATE_NOOP("Sentoly", "Denivellée montée"),
    QT_TRANSLATE_NOOP("Sentoly", "Denivellée descente"),
    QT_TRANSLATE_NOOP("Sentoly", "Horaire"),
};

const QRegularExpression& Conversion()
{
    // Knows only d, f and s, with flags, width and precision. A catalogue line using another form,
    // such as %u or %ld, would have it taken as literal text and would not match the finished
    // message.
    static const QRegularExpression s_motif(QStringLiteral("%[-+ 0#]*[0-9]*(?:\\.[0-9]+)?[dfs]"));
    return s_motif;
}

struct SFormat {
    QRegularExpression m_motif; // the whole line, one group per conversion
    // Points into s_tabLignes; it is the key given to CTr::tr, so it must stay the exact source
    // text.
    const char* m_szSource;
};

QList<SFormat> Formats()
{
    QList<SFormat> tab;
    for (const char* sz : s_tabLignes) {
        const QString strFormat = QString::fromUtf8(sz);
        // Lines without conversions are already handled by the exact comparison in TraduitLigne.
        if (!strFormat.contains(Conversion()))
            continue;
        QString strMotif;
        qsizetype nDebut = 0;
        for (auto it = Conversion().globalMatch(strFormat); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The literal text holds characters such as "(", "?" and "." that a pattern would
            // otherwise interpret.
            strMotif += QRegularExpression::escape(strFormat.mid(nDebut, m.capturedStart() - nDebut));
            // The spaces are inside the number's group so that padding survives: 350 written with
            // %4.0f is captured as " 350", with its leading space.
            strMotif +=
                m.captured().endsWith(u's') ? QStringLiteral("(.*)") : QStringLiteral("( *-?[0-9.]+)");
            nDebut = m.capturedEnd();
        }
        strMotif += QRegularExpression::escape(strFormat.mid(nDebut));
        // Anchored to the whole line; otherwise "%d jours" would also match in the middle of "Il
        // est possible d'extrapoler 3 jours sur les 5 jours du raid."
        tab.append({QRegularExpression(QRegularExpression::anchoredPattern(strMotif)), sz});
    }
    return tab;
}

QString TraduitLigne(const QString& strLigne)
{
    if (strLigne.isEmpty())
        return strLigne;
    const QByteArray utf8 = strLigne.toUtf8();
    // Exact lines come first: the comparison is cheap and spares fixed texts the patterns.
    for (const char* sz : s_tabLignes)
        if (utf8 == sz)
            return CTr::tr(sz);
    static const QList<SFormat> s_tabFormats = Formats();
    // The first format that matches wins, so the order of s_tabLignes decides when a line fits
    // several.
    for (const SFormat& f : s_tabFormats) {
        const QRegularExpressionMatch m = f.m_motif.match(strLigne);
        if (!m.hasMatch())
            continue;
        // The translation's conversions, in order, take the texts matched.
        const QString strTraduit = CTr::tr(f.m_szSource);
        QString str;
        qsizetype nDebut = 0;
        int nGroupe = 1;
        for (auto it = Conversion().globalMatch(strTraduit); it.hasNext();) {
            const QRegularExpressionMatch c = it.next();
            // Values are pasted as captured, not formatted again, and by position: a translation
            // must keep the conversions in the source's order. "Etape 3" captures "3", so a
            // translation "Stage %d" would give "Stage 3". A conversion beyond the captured groups
            // would receive an empty text.
            str += strTraduit.mid(nDebut, c.capturedStart() - nDebut) + m.captured(nGroupe++);
            nDebut = c.capturedEnd();
        }
        return str + strTraduit.mid(nDebut);
    }
    // Text that no catalogue line explains comes back unchanged, which TraduitCellules relies on
    // to tell whether a cell was translated.
    return strLigne;
}

// What a cell must show for a catalogue line to apply to it: the text before
// the line's first conversion and the text after its last (the whole line
// when it has none). Lines are filed by the last character of that end, or
// with the lines that end with a conversion, so that a cell that no line can
// match is known at the cost of a few comparisons.
class CFiltreLignes
{
  public:
    CFiltreLignes()
    {
        for (const char* sz : s_tabLignes) {
            const QString strLigne = QString::fromUtf8(sz);
            // Without a conversion both bounds stay the whole line. For "%d jours" the start
            // becomes empty and the end " jours", filed under "s".
            SBornes b{strLigne, strLigne};
            qsizetype nFinConversion = -1;
            for (auto it = Conversion().globalMatch(strLigne); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (nFinConversion < 0)
                    b.m_strDebut = strLigne.left(m.capturedStart());
                // Overwritten at each conversion, so the last one stands, while the start is cut
                // at the first only.
                nFinConversion = m.capturedEnd();
            }
            if (nFinConversion >= 0)
                b.m_strFin = strLigne.mid(nFinConversion);
            const qsizetype n = m_tabBornes.size();
            m_tabBornes.append(b);
            // Lines such as "Etape %d" have no fixed last character, so they are tried for each
            // cell, whatever it ends with.
            if (b.m_strFin.isEmpty())
                m_tabSansFin.append(n);
            else
                m_tabParFin[Case(b.m_strFin.back())].append(n);
        }
    }

    bool PeutSAppliquer(QStringView strCellule) const
    {
        auto fnAccepte = [strCellule, this](qsizetype n) {
            const SBornes& b = m_tabBornes[n];
            // The larger size, not the sum: a line without conversions has the same text as start
            // and end, and a sum would reject it. The test may let through a cell that matches
            // nothing, which TraduitLigne then settles, but it must not refuse one that matches.
            return strCellule.size() >= std::max(b.m_strDebut.size(), b.m_strFin.size()) &&
                   strCellule.startsWith(b.m_strDebut) && strCellule.endsWith(b.m_strFin);
        };
        // back() needs a non-empty cell, which TraduitCellules checks before calling.
        return std::any_of(m_tabSansFin.begin(), m_tabSansFin.end(), fnAccepte) ||
               std::any_of(m_tabParFin[Case(strCellule.back())].begin(),
                           m_tabParFin[Case(strCellule.back())].end(), fnAccepte);
    }

  private:
    struct SBornes {
        QString m_strDebut;
        QString m_strFin;
    };
    // Characters from 255 up share the last slot. Filing and searching both go through here, so
    // they agree on the slot.
    static size_t Case(QChar c) { return std::min<size_t>(c.unicode(), 255); }

    QList<SBornes> m_tabBornes;
    QList<qsizetype> m_tabSansFin;
    std::array<QList<qsizetype>, 256> m_tabParFin;
};

} // namespace

QString TraduitMessage(const QString& strMessage)
{
    // Empty lines are kept by the split, so joining restores the message's blank lines and a final
    // line break.
    QStringList tab = strMessage.split(u'\n');
    for (QString& str : tab)
        str = TraduitLigne(str);
    return tab.join(u'\n');
}

std::string TraduitMessageCp1252(const std::string& strMessage)
{
    return VersCp1252Remplace(TraduitMessage(DepuisCp1252(strMessage)));
}

QString TraduitCellules(const QString& strLigne)
{
    // The page's long lines are mostly values that nothing translates: the
    // line is rebuilt only from its first translated cell on.
    static const CFiltreLignes s_filtre;
    QString strSortie;
    bool bTraduite = false;
    qsizetype nCopie = 0; // characters of the line already in strSortie
    for (qsizetype nDebut = 0;;) {
        qsizetype nFin = strLigne.indexOf(u'\t', nDebut);
        if (nFin < 0)
            nFin = strLigne.size();
        const QStringView strCellule = QStringView(strLigne).mid(nDebut, nFin - nDebut);
        // The filter works on a view of the line; a QString is made only for a cell that might be
        // translated.
        if (!strCellule.isEmpty() && s_filtre.PeutSAppliquer(strCellule)) {
            const QString str = TraduitLigne(strCellule.toString());
            if (str != strCellule) {
                // Copies in one go what lies between the last translated cell and this one, tabs
                // included. In "12", tab, "Distance", tab, "5", characters 0 to 2 are copied, then
                // the translation, and nCopie becomes 11; the tab and the "5" follow after the
                // loop.
                strSortie += QStringView(strLigne).mid(nCopie, nDebut - nCopie);
                strSortie += str;
                nCopie = nFin;
                bTraduite = true;
            }
        }
        // Tests the end reached, not the last tab: after a final tab one more pass sees an empty
        // cell and stops here.
        if (nFin == strLigne.size())
            break;
        nDebut = nFin + 1;
    }
    // Returning the argument shares its data, so an untranslated line costs no copy of its text.
    if (!bTraduite)
        return strLigne;
    strSortie += QStringView(strLigne).mid(nCopie);
    return strSortie;
}
