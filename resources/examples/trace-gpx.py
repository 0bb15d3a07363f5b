#!/usr/bin/env python3
"""resources/examples/trace-gpx.py [BUILD_DIR]

Synthesises Aiguilles-Rouges.gpx, the recording a walker's GPS would make of a
three-day trek above Chamonix (two nights in huts, a lunch pause, short stops),
from the public coordinates and altitudes of the places it passes; then
imports it with `sentoly-cli import-gpx` (default settings, the Alps' summer
offset UTC+02:00) into Aiguilles-Rouges.sen. Deterministic: the same files at
every run. The huts' waypoints say so (<sym>Lodging</sym><type>Hut</type>),
which gives their nights the lodging "Refuge".
"""
import math
import os
import random
import subprocess
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
NOM = "Aiguilles-Rouges"
DECALAGE = "+02:00"  # the Alps in July
HUTTES = {"Refuge du Lac Blanc", "Refuge du Col de Balme"}
PAS = 30  # seconds between recorded points

# (latitude, longitude, altitude m, waypoint name or None, stop in minutes)
JOURS = [
    ("2026-07-15", (8, 30), [
        (45.92370, 6.86940, 1035, "Chamonix", 0),
        (45.93050, 6.86870, 1150, None, 0),
        (45.93880, 6.87190, 1337, "Chalet de la Floria", 6),
        (45.94700, 6.87600, 1540, None, 0),
        (45.95300, 6.88250, 1700, None, 0),
        (45.96170, 6.88810, 1877, "La Flégère", 8),
        (45.96950, 6.88700, 2080, None, 0),
        (45.97500, 6.89350, 2210, None, 0),
        (45.98060, 6.89220, 2352, "Refuge du Lac Blanc", 0),
    ]),
    ("2026-07-16", (8, 0), [
        (45.98060, 6.89220, 2352, None, 0),
        (45.98700, 6.90150, 2130, None, 0),
        (45.99500, 6.91300, 1800, None, 0),
        (46.00080, 6.92380, 1461, "Col des Montets", 4),
        (46.00720, 6.93330, 1417, "Tré-le-Champ", 0),
        (46.01350, 6.93800, 1750, None, 0),
        (46.02080, 6.94420, 2201, "Aiguillette des Posettes", 45),
        (46.02450, 6.95600, 2060, None, 0),
        (46.02600, 6.96900, 2120, None, 0),
        (46.02940, 6.98060, 2191, "Refuge du Col de Balme", 0),
    ]),
    ("2026-07-17", (8, 30), [
        (46.02940, 6.98060, 2191, None, 0),
        (46.02000, 6.97000, 1960, None, 0),
        (46.01130, 6.96100, 1850, "Charamillon", 5),
        (46.00000, 6.95330, 1453, "Le Tour", 0),
        (45.99000, 6.94000, 1350, None, 0),
        (45.98160, 6.92620, 1252, "Argentière", 0),
    ]),
]

M_PAR_DEG = 111195.0


def distance(a, b):
    y = (b[0] - a[0]) * M_PAR_DEG
    x = (b[1] - a[1]) * M_PAR_DEG * math.cos(math.radians((a[0] + b[0]) / 2))
    return math.hypot(x, y)


def duree(d, dz):
    """Walking time in seconds: 4 km/h on the level, 300 m/h up, 500 m/h down,
    the larger of the two plus half the smaller."""
    h = d / 4000.0
    v = dz / 300.0 if dz > 0 else -dz / 500.0
    return 3600.0 * (max(h, v) + min(h, v) / 2)


def jour(date, debut, lieux, alea, points):
    a, m, j = (int(x) for x in date.split("-"))
    # Seconds since 1970 UTC of local midnight (UTC+2 in July).
    jours = (
        (a - 1970) * 365 + sum(1 for y in range(1970, a) if y % 4 == 0 and (y % 100 or y % 400 == 0))
        + sum([31, 28 + (a % 4 == 0), 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][: m - 1]) + j - 1
    )
    t = jours * 86400 - 2 * 3600 + debut[0] * 3600 + debut[1] * 60
    prochain = t
    for i in range(len(lieux) - 1):
        p, q = lieux[i], lieux[i + 1]
        if p[4]:
            # A stop: the recording goes on, wandering a few metres.
            fin = t + p[4] * 60
            while prochain < fin:
                points.append((p[0] + alea.uniform(-5, 5) / M_PAR_DEG,
                               p[1] + alea.uniform(-5, 5) / M_PAR_DEG / 0.7,
                               p[2] + alea.uniform(-1.5, 1.5), prochain))
                prochain += PAS
            t = fin
        d = distance(p, q)
        s = duree(d, q[2] - p[2])
        ondes = max(1, int(d / 900))  # the path rises and falls a little
        while prochain < t + s:
            f = (prochain - t) / s
            bosse = 12 * math.sin(math.pi * ondes * f) * math.sin(3.1 * f + i)
            lacet = 25 * math.sin(2 * math.pi * 5 * f) * (1 - f) * f * 4
            lat = p[0] + (q[0] - p[0]) * f + lacet / M_PAR_DEG
            lon = p[1] + (q[1] - p[1]) * f
            ele = p[2] + (q[2] - p[2]) * f + bosse
            points.append((lat + alea.uniform(-3, 3) / M_PAR_DEG, lon + alea.uniform(-3, 3) / M_PAR_DEG / 0.7,
                           ele + alea.uniform(-1.2, 1.2), prochain))
            prochain += PAS
        t += s
    last = lieux[-1]
    points.append((last[0], last[1], last[2], int(t)))


def horodatage(t):
    j, s = divmod(int(t), 86400)
    # Civil date of day number j (days since 1970-01-01).
    z = j + 719468
    ere = z // 146097
    jde = z - ere * 146097
    ade = (jde - jde // 1460 + jde // 36524 - jde // 146096) // 365
    jda = jde - (365 * ade + ade // 4 - ade // 100)
    mp = (5 * jda + 2) // 153
    jour_ = jda - (153 * mp + 2) // 5 + 1
    mois = mp + 3 if mp < 10 else mp - 9
    annee = ade + ere * 400 + (mois <= 2)
    return "%04d-%02d-%02dT%02d:%02d:%02dZ" % (annee, mois, jour_, s // 3600, s // 60 % 60, s % 60)


def main():
    alea = random.Random(2026)
    lignes = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<gpx version="1.1" creator="Sentoly example synthesiser" xmlns="http://www.topografix.com/GPX/1/1">',
        "  <metadata><name>Tour des Aiguilles Rouges</name></metadata>",
    ]
    vus = set()
    for _, _, lieux in JOURS:
        for lat, lon, ele, nom, _ in lieux:
            if nom and nom not in vus:
                vus.add(nom)
                genre = "<sym>Lodging</sym><type>Hut</type>" if nom in HUTTES else ""
                lignes.append('  <wpt lat="%.6f" lon="%.6f"><ele>%d</ele><name>%s</name>%s</wpt>'
                              % (lat, lon, ele, nom, genre))
    lignes.append("  <trk><name>Tour des Aiguilles Rouges</name>")
    for date, debut, lieux in JOURS:
        points = []
        jour(date, debut, lieux, alea, points)
        lignes.append("    <trkseg>")
        for lat, lon, ele, t in points:
            lignes.append('      <trkpt lat="%.6f" lon="%.6f"><ele>%.1f</ele><time>%s</time></trkpt>'
                          % (lat, lon, ele, horodatage(t)))
        lignes.append("    </trkseg>")
    lignes += ["  </trk>", "</gpx>", ""]
    gpx = os.path.join(ICI, NOM + ".gpx")
    with open(gpx, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lignes))

    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(RACINE, "build")
    cli = os.path.join(build, "src", "cli", "sentoly-cli")
    subprocess.run(["cmake", "--build", build, "--target", "sentoly-cli"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run([cli, "import-gpx", gpx, "-o", os.path.join(ICI, NOM + ".sen"), "--utc-offset", DECALAGE],
                   check=True)
    print(gpx)
    print(os.path.join(ICI, NOM + ".sen"))


if __name__ == "__main__":
    main()
