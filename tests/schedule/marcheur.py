#!/usr/bin/env python3
"""Recordings of a synthetic walker, one GPX file per trek.

marcheur.py OUTDIR --speed-factor F [--treks N] [--days D] [--seed S]

The walker's speed along the path follows a slope law of its own (an
exponential of the grade, fastest on a gentle descent), scaled by F, slowed by
fatigue through the day; it makes short halts of a few minutes now and then
and a lunch stop; the receiver adds noise to positions and altitudes. Each
trek is several days (4 to 7, or D), one day per calendar day, times in UTC
from 08:00.
Everything follows from the seed.
"""
import argparse
import math
import os
import random

METRES_PAR_DEGRE = 111195.0
PAS = 10  # s between two recorded points


def jour(alea, facteur, z, lat, lon, cap, t):
    """Points of one day from time t (s since 1970): (t, lat, lon, z_true)."""
    points = []
    marche = 0.0  # s walked so far today
    duree = alea.uniform(5.0, 7.5) * 3600  # walking time aimed at
    prochaine_halte = alea.uniform(55, 65) * 60
    dejeuner_fait = False
    while marche < duree:
        # A stretch of ground of one grade.
        longueur = alea.uniform(150, 900)
        if alea.random() < 0.15:
            pente = alea.uniform(-0.02, 0.02)
        else:
            pente = alea.uniform(0.05, 0.35) * (1 if alea.random() < 0.5 else -1)
        if z + pente * longueur > 3200 or z + pente * longueur < 700:
            pente = -pente
        fait = 0.0
        while fait < longueur and marche < duree:
            fatigue = max(0.7, 1.0 - 0.02 * marche / 3600)
            v = facteur * 5.8 * math.exp(-3.2 * abs(pente + 0.05)) * fatigue / 3.6  # m/s along the slope
            pas_h = v * PAS / math.sqrt(1 + pente * pente)
            cap += alea.gauss(0, 0.08)
            lat += pas_h * math.cos(cap) / METRES_PAR_DEGRE
            lon += pas_h * math.sin(cap) / (METRES_PAR_DEGRE * math.cos(math.radians(lat)))
            z += pente * pas_h
            fait += pas_h
            marche += PAS
            t += PAS
            points.append((t, lat, lon, z))
            if marche >= prochaine_halte:
                if not dejeuner_fait and marche > duree * 0.45:
                    arret = alea.uniform(35, 45) * 60
                    dejeuner_fait = True
                else:
                    arret = alea.uniform(3, 5) * 60
                for _ in range(int(arret // PAS)):
                    t += PAS
                    points.append((t, lat, lon, z))
                prochaine_halte = marche + alea.uniform(55, 65) * 60
    return points, z, lat, lon, cap


def trek(alea, facteur, debut, jours):
    z = alea.uniform(1000, 1800)
    lat, lon, cap = 45.0 + alea.uniform(-1, 1), 6.5 + alea.uniform(-1, 1), alea.uniform(0, 6.28)
    tout = []
    for d in range(jours or alea.randint(4, 7)):
        t = debut + d * 86400 + 8 * 3600 + int(alea.uniform(-30, 30)) * 60
        points, z, lat, lon, cap = jour(alea, facteur, z, lat, lon, cap, t)
        tout.extend(points)
    return tout


def ecrit(chemin, points, alea):
    import time
    with open(chemin, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<gpx version="1.1" creator="marcheur" xmlns="http://www.topografix.com/GPX/1/1">\n'
                '<trk><name>Trek</name><trkseg>\n')
        # Receiver noise: errors that drift slowly (a few metres in position,
        # more in altitude) and a little jitter from one fix to the next.
        ex = ey = ez = 0.0
        for (t, lat, lon, z) in points:
            ex = 0.97 * ex + alea.gauss(0, 0.6)
            ey = 0.97 * ey + alea.gauss(0, 0.6)
            ez = 0.99 * ez + alea.gauss(0, 0.7)
            la = lat + (ey + alea.gauss(0, 1)) / METRES_PAR_DEGRE
            lo = lon + (ex + alea.gauss(0, 1)) / (METRES_PAR_DEGRE * math.cos(math.radians(lat)))
            f.write('<trkpt lat="%.7f" lon="%.7f"><ele>%.1f</ele><time>%s</time></trkpt>\n'
                    % (la, lo, z + ez + alea.gauss(0, 0.5), time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(t))))
        f.write('</trkseg></trk>\n</gpx>\n')


def main():
    p = argparse.ArgumentParser()
    p.add_argument("dossier")
    p.add_argument("--speed-factor", type=float, required=True)
    p.add_argument("--treks", type=int, default=5)
    p.add_argument("--days", type=int, default=0)
    p.add_argument("--seed", type=int, default=1)
    a = p.parse_args()
    os.makedirs(a.dossier, exist_ok=True)
    alea = random.Random(a.seed)
    debut = 1751328000  # 2025-07-01 00:00 UTC
    for k in range(a.treks):
        points = trek(alea, a.speed_factor, debut + k * 30 * 86400, a.days)
        ecrit(os.path.join(a.dossier, "trek%d.gpx" % (k + 1)), points, alea)


if __name__ == "__main__":
    main()
