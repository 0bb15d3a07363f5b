/*
 * Turns a field description held as Windows-1252 bytes into text for the interface. The table of
 * marked strings serves the extraction of texts to translate and is read by nothing here at run
 * time, while DescriptionAffichee decodes and translates whatever it is handed, without looking in
 * the table. The two are joined by their wording alone, so a table entry and the model's
 * description have to agree character for character. A description added or reworded in the model
 * needs the same change in the table.
 */
#include "DescriptionsChamps.h"

#include "platform/Codec.h"
#include "platform/Langue.h"

namespace
{

// The descriptions of the field catalogue, as the model words them; the
// translation file gets them from here (a test checks that none is missing).
[[maybe_unused]] const char* const s_tabDescriptions[] = {
    QT_TRANSLATE_NOOP("Sentoly", "Nom du lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Ce lieu est une Etape ou non"),
    QT_TRANSLATE_NOOP("Sentoly", "Type de restauration possible (sac, restaurant, ...) possible en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Type de coucher possible (bivouac, tente, ...) possible en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Type de déplacement (ski, velo, car, benne, ...) pour aller au lieu suivant"),
    QT_TRANSLATE_NOOP("Sentoly", "Altitude du lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Dénivellée pour aller au lieu suivant"),
    QT_TRANSLATE_NOOP("Sentoly", "Denivellée montée totale de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Denivellée descente totale de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Denivellée montée totale depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Denivellée descente totale depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse dénivellée en m/h"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse dénivellée moyenne de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse linéaire moyenne de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse dénivellée moyenne depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse linéaire moyenne depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Distance pour aller au lieu suivant"),
    QT_TRANSLATE_NOOP("Sentoly", "Distance totale de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Distance totale du raid pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse linéaire en km/h"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse linéaire en km/h de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Vitesse linéaire en km/h depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Heure d'arrivée au lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Heure de départ du lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Temps de pause au lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Horaire pour aller au lieu suivant"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps hors transport de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps hors transport depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps effectif (hors transport et pause) de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps effectif (hors transport et pause) depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps de montée de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps de montée depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps de descente de  la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps de descente depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps de pause de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps de pause depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps de transport de la journée pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Cumul du temps de transport depuis le départ pour arriver en ce lieu"),
    QT_TRANSLATE_NOOP("Sentoly", "Pente pour aller au lieu suivant en degré"),
    QT_TRANSLATE_NOOP("Sentoly", "Pente pour aller au lieu suivant en %"),
    QT_TRANSLATE_NOOP("Sentoly", "Leader pour aller au lieu suivant"),
    QT_TRANSLATE_NOOP("Sentoly", "Commentaires"),
};

} // namespace

// The French wording is itself the lookup key, since Qt finds a translation by context and source
// text. Accents and spaces therefore count: "Denivellée" and "Dénivellée" make different keys, and
// the entry on the day's descent time has two spaces after "de". Tidying such an entry in the
// table alone would part it from the model's text, and Qt shows a text without a match in its
// source wording.
QString DescriptionAffichee(std::string_view strDescription)
{
    // Decoding has to come first: "é" is the single byte 0xE9 in Windows-1252, which is not valid
    // UTF-8 on its own, so the raw bytes would not match the marked text. The format dialog also
    // passes an empty view when no row is selected, and it takes the same path.
    return Traduit(DepuisCp1252(strDescription));
}
