#pragma once
// The document commands that live outside CSentolyDocument, each module adding
// its own handlers to a new raid document. AjouteCommandesDocument lists them
// all and is called by the document's constructor.
class CSentolyDocument;

void AjouteCommandesDocument(CSentolyDocument& document);

// CommandesHoraire.cpp: timetables, reset, shift, inversion, extrapolations.
void AjouteCommandesHoraire(CSentolyDocument& document);
// SentolyViewGrid.cpp: "Saisie simplifiée".
void AjouteCommandeSaisieSimplifiee(CSentolyDocument& document);
// CommandesGpx.cpp: "Importer une trace GPX...".
void AjouteCommandesGpx(CSentolyDocument& document);
