/*
 * Runs the registration of each command module on one document, and supplies an enabling rule that
 * rereads the place count when called.
 */
#include "document/CommandesDocument.h"

#include "document/RaidOuvert.h"

void AjouteCommandesDocument(CRaidOuvert& document)
{
    AjouteCommandesHoraire(document);
    AjouteCommandeSaisieSimplifiee(document);
    AjouteCommandesConversion(document);
}

FnMiseAJour ActifSurRaidVide(CRaidOuvert& document)
{
    return [&document](CCmdUI* pCmdUI) { pCmdUI->Enable(document.GetDoc().GetNbLieux() == 0); };
}
