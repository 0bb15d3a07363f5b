#pragma once
// The document commands that live outside CSentolyDocument, each module adding
// its own handlers to a new raid document. AjouteCommandesDocument lists them
// all and is called by the document's constructor.
#include "platform/CibleCommande.h"

class CSentolyDocument;

void AjouteCommandesDocument(CSentolyDocument& document);

// CommandesHoraire.cpp: timetables, reset, shift, inversion, extrapolations.
void AjouteCommandesHoraire(CSentolyDocument& document);
// SentolyViewGrid.cpp: "Saisie simplifiée".
void AjouteCommandeSaisieSimplifiee(CSentolyDocument& document);
// CommandesConversion.cpp: MS-DOS import, text export, "Saisie type Suunto".
void AjouteCommandesConversion(CSentolyDocument& document);

// Update rule of the commands that fill a new raid (imports, altimeter-watch
// entry): enabled only while the raid has no place.
FnMiseAJour ActifSurRaidVide(CSentolyDocument& document);
