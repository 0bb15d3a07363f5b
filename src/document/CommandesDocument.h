#pragma once
// The document commands that live outside CRaidOuvert, each module adding
// its own handlers to a new raid document. AjouteCommandesDocument lists them
// all and is called by the document's constructor.
#include "platform/CibleCommande.h"

class CRaidOuvert;

void AjouteCommandesDocument(CRaidOuvert& document);

// CommandesHoraire.cpp: timetables, reset, shift, inversion, extrapolations.
void AjouteCommandesHoraire(CRaidOuvert& document);
// SentolyViewGrid.cpp: "Saisie simplifiée".
void AjouteCommandeSaisieSimplifiee(CRaidOuvert& document);
// CommandesConversion.cpp: MS-DOS import, text export, "Saisie type Suunto".
void AjouteCommandesConversion(CRaidOuvert& document);

// Update rule of the commands that fill a new raid (imports, altimeter-watch
// entry): enabled only while the raid has no place.
FnMiseAJour ActifSurRaidVide(CRaidOuvert& document);
