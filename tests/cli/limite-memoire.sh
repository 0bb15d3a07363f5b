#!/usr/bin/env bash
# limite-memoire.sh SENTOLY_CLI WORK_DIR: sentoly-cli on hostile and oversized
# files under a limit of address space. Each must end with its message and
# exit code 1, write nothing, and never abort. The files are made here.
set -uo pipefail
cli=$1
dir=$2
rm -rf "$dir" && mkdir -p "$dir"
trap 'rm -rf "$dir"' EXIT
echecs=0

# attend LIMIT_KB MESSAGE -- COMMAND...: runs COMMAND under the limit.
attend() {
  local limite=$1 message=$2
  shift 3
  local err out
  err=$( (ulimit -v "$limite"; "$@" 2>&1 >"$dir/stdout") ); local code=$?
  out=$(cat "$dir/stdout")
  if [ "$code" != 1 ] || [ "$err" != "$message" ] || [ -e "$dir/out.sen" ] || [ -n "$out" ]; then
    echo "FAILED: $* (limit ${limite} kB)"
    echo "  code $code, stderr: $err, stdout: ${out:0:200}"
    [ -e "$dir/out.sen" ] && echo "  out.sen was written"
    echecs=$((echecs + 1))
  else
    echo "ok: $2 $(basename "$3") under ${limite} kB -> $err"
  fi
  rm -f "$dir/out.sen"
}

# A valid recording of 2,000,000 points (some 60 MB) that 100 MB cannot hold.
python3 - "$dir/grand.gpx" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write('<?xml version="1.0"?>\n<gpx version="1.1"><trk><trkseg>\n')
    ligne = '<trkpt lat="45.%06d" lon="6.1"/>\n'
    for b in range(0, 2000000, 100000):
        f.write("".join(ligne % (i % 1000000) for i in range(b, b + 100000)))
    f.write('</trkseg></trk></gpx>\n')
PY
# 512 MB of white space around one point: read in 64 MB.
{ printf '<?xml version="1.0"?>\n<gpx><trk><trkseg>'
  yes '                                                                               ' | head -c 512M
  printf '<trkpt lat="45" lon="6"/></trkseg></trk></gpx>\n'; } > "$dir/blancs.gpx"
# One attribute of 256 MB.
{ printf '<?xml version="1.0"?>\n<gpx><trk><trkseg><trkpt lat="45" lon="6" x="'
  yes aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa | tr -d '\n' | head -c 256M
  printf '"/></trkseg></trk></gpx>\n'; } > "$dir/attribut.gpx"

trop_gros() { printf 'Le fichier "%s" est trop gros pour la m\xc3\xa9moire disponible.' "$1"; }
attend 100000 "$(trop_gros "$dir/grand.gpx")" -- "$cli" import-gpx "$dir/grand.gpx" -o "$dir/out.sen"
attend 65536 "Le fichier \"$dir/attribut.gpx\" contient un $(printf '\xc3\xa9l\xc3\xa9')ment trop long pour $(printf '\xc3\xaa')tre lu (ligne 2)." \
  -- "$cli" import-gpx "$dir/attribut.gpx" -o "$dir/out.sen"
# The white space reads to the end within the limit: the one point is too few.
(ulimit -v 65536; "$cli" import-gpx "$dir/blancs.gpx" -o "$dir/out.sen" 2>"$dir/err"); code=$?
if [ "$code" != 0 ] || [ ! -s "$dir/out.sen" ]; then
  echo "FAILED: blancs.gpx under 64 MB: code $code, $(cat "$dir/err")"; echecs=$((echecs + 1))
else
  echo "ok: blancs.gpx imports under 64 MB"
fi
rm -f "$dir/out.sen"

# A raid of 3,000,000 empty places: a valid file of 84 MB that 150 MB cannot load.
python3 - "$dir/grand.sen" <<'PY'
import struct, sys
n = 3000000
lieu = b"\x00" + struct.pack("<IH", 0, 0) + b"\x00\x00\x00" + struct.pack("<HfII", 0, 0.0, 0, 0) + b"\x00\x00"
with open(sys.argv[1], "wb") as f:
    f.write(struct.pack("<HHH", 0xFFFF, 3, 0) + struct.pack("<HI", 0xFFFF, n))
    f.write(b"\xFF\xFF\x02\x00\x05\x00CLieu" + lieu)
    f.write((b"\x01\x80" + lieu) * (n - 1))
    f.write(struct.pack("<IIH", 0, 0, 0))
PY
# 2 GB, sparse, whose first name claims 2,147,483,548 bytes.
python3 - "$dir/menteur.sen" <<'PY'
import sys
with open(sys.argv[1], "wb") as f:
    f.write(bytes.fromhex("FFFF0300000001 00FFFF020005 00434C69657 5FFFFFF9CFFFF7F".replace(" ", "")))
    f.truncate(2 << 30)
PY
for commande in dump fields convert; do
  extra=(); [ "$commande" = convert ] && extra=("$dir/out.sen")
  attend 150000 "$(trop_gros "$dir/grand.sen")" -- "$cli" "$commande" "$dir/grand.sen" "${extra[@]}"
  attend 65536 "Unexpected file format." -- "$cli" "$commande" "$dir/menteur.sen" "${extra[@]}"
done

if [ "$echecs" -eq 0 ]; then echo "0 failed"; exit 0; fi
echo "$echecs failed"; exit 1
