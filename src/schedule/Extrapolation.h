#pragma once
// Filling the missing times of a raid between places whose times are known,
// in proportion to the distances or to the height differences. Messages go
// through the prompt; the document is notified, never marked modified.
#include "model/SentolyDoc.h"
#include "schedule/Invite.h"

// The check that both extrapolations start with: reports day by day what can
// be done and asks for confirmation. Always makes the first and last places
// stages and sets the first place's arrival to its departure, even when it
// then refuses.
bool PeutExtrapoler(CSentolyDoc& doc, IInvite& invite);

// Command 32872. False when the check refused (the views are not notified).
bool ExtrapoleDistance(CSentolyDoc& doc, IInvite& invite);

// Average speeds over the legs whose two ends have times, as shown before the
// second pass by heights. A side with no sample averages 0: the message shows
// 0, and a descending speed of 0 makes descents take no time.
struct CVitessesMoyennes {
    float m_fMontee = 0.0f;   // m/h, > 0
    float m_fDescente = 0.0f; // m/h, <= 0
    bool m_bHoraireManquant = false;
};
CVitessesMoyennes CalculeVitessesMoyennes(const CSentolyDoc& doc);

// Command 32870: a first pass over stretches that only climb or only descend,
// then, when a time is still missing and the user agrees, a second pass with
// the average descending speed and a climbing speed fitted per stretch.
bool ExtrapoleDenivele(CSentolyDoc& doc, IInvite& invite);
