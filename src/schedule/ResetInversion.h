#pragma once
// Clearing every time of a raid, and walking it the other way round. Both
// notify the views and never mark the document modified.
#include "model/SentolyDoc.h"
#include "schedule/Invite.h"

// Every arrival and departure becomes 0.
void ResetHeures(CSentolyDoc& doc);

// Clears the times, hands each leg (distance, means of travel, leader) to the
// place it now starts from, and reverses the list. The former first place gets
// distance 0 and keeps its means and leader; stage flags stay on their places.
void InverseRaid(CSentolyDoc& doc);

// The commands: confirm, then act. False when the user cancelled.
bool CommandeResetHeures(CSentolyDoc& doc, IInvite& invite);
bool CommandeInverseRaid(CSentolyDoc& doc, IInvite& invite);
