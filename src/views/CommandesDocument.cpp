/*
 * Runs the command modules' registrations on one raid document, and supplies an enabling rule that
 * rereads its place count at each update.
 */
#include "CommandesDocument.h"

#include "SentolyDocument.h"

void AjouteCommandesDocument(CSentolyDocument& document)
{
    AjouteCommandesHoraire(document);
    AjouteCommandeSaisieSimplifiee(document);
    AjouteCommandesConversion(document);
}

FnMiseAJour ActifSurRaidVide(CSentolyDocument& document)
{
    return [&document](CCmdUI* pCmdUI) { pCmdUI->Enable(document.GetDoc().GetNbLieux() == 0); };
}
