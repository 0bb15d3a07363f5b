#include "CommandesDocument.h"

void AjouteCommandesDocument(CSentolyDocument& document)
{
    AjouteCommandesHoraire(document);
    AjouteCommandeSaisieSimplifiee(document);
    AjouteCommandesGpx(document);
}
