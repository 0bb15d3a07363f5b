#pragma once
// The raid as a GPX 1.1 file for a phone or a GPS: one route per day with
// the planned times, and one waypoint per named place, the nights marked as
// lodging (symbol "Lodging", and a type the GPX import reads back: "Hut",
// "Hotel" or "Campground"). Only places with a position take part.
//
// A day runs from place 0 or a stage to the next stage or the last place
// (place 0 and the last place are never nights); each day's route begins at
// the place where the previous day ended. A route point's time is the
// planned arrival, the departure for the first place of a day, on that
// day's calendar date; a time earlier than the one before it within a day
// falls on the next date, and each day starts on the date after the one the
// previous day ended on. A place without a time (0) gets no <time>. A day
// with no place with a position gets no route but keeps its number.
#include "files/FuseauHoraire.h"

#include <cstdint>
#include <string>

class CSentolyDoc;

struct SParametresExportGpx {
    // Day 1; a year of 0 takes the date of the raid's start (m_tDebut) in the zone.
    int m_nAnnee = 0;
    int m_nMois = 0;
    int m_nJour = 0;
    CFuseauHoraire m_fuseau; // the zone of the planned times
};

class CExportGpx
{
  public:
    // The whole file, UTF-8.
    static std::string Texte(const CSentolyDoc& doc, const SParametresExportGpx& parametres);
    // Writes it atomically: "" on success, otherwise the framework's message
    // of the file error with %1 in place of the file name.
    static std::string Ecrit(const std::string& strChemin, const CSentolyDoc& doc,
                             const SParametresExportGpx& parametres);
    // The local date of the raid's start in the zone.
    static void DateDebut(const CSentolyDoc& doc, const CFuseauHoraire& fuseau, int& nAnnee, int& nMois,
                          int& nJour);
};
