#!/bin/bash
# Rebuilds the ten 10 x 10 leg icons of the raid view (148 ... 157, opaque
# pictures on white in the 16 standard colours) from the pixel maps below:
#   bash resources/icons/make-leg-icons.sh [contact-sheet.png]
# Each map is 10 rows of 10 characters, each character a colour of PALETTE.
# Needs ImageMagick's convert. The optional argument also writes a contact
# sheet of the ten icons scaled 8x.
set -euo pipefail

OUT=$(cd "$(dirname "$0")" && pwd)
CONVERT=${CONVERT:-/usr/bin/convert}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

PALETTE='"k c #000000",
"w c #FFFFFF",
"g c #808080",
"l c #C0C0C0",
"r c #FF0000",
"m c #800000",
"b c #0000FF",
"n c #000080",'
NCOLOURS=8

# icon NUMBER < map
icon() {
  local num=$1 rows=() line
  while IFS= read -r line; do
    [[ -z $line ]] && continue
    if ((${#line} != 10)) || [[ $line =~ [^kwglrmbn] ]]; then
      echo "$num: bad row '$line'" >&2
      exit 1
    fi
    rows+=("$line")
  done
  if ((${#rows[@]} != 10)); then
    echo "$num: ${#rows[@]} rows, 10 expected" >&2
    exit 1
  fi
  {
    echo '/* XPM */'
    echo 'static char *icon[] = {'
    echo "\"10 10 $NCOLOURS 1\","
    echo "$PALETTE"
    local i
    for ((i = 0; i < 10; i++)); do
      if ((i < 9)); then echo "\"${rows[i]}\","; else echo "\"${rows[i]}\""; fi
    done
    echo '};'
  } >"$TMP/$num.xpm"
  "$CONVERT" "$TMP/$num.xpm" -strip -define png:exclude-chunks=date,time \
    "PNG24:$OUT/$num.png"
}

# 148 kilometre marker stone: white stone with a red rounded top, on its base
icon 148 <<'EOF2'
wwwkkkkwww
wwkrrrrkww
wkrrrrrrkw
wkrrrrrrkw
wkwwwwwwkw
wkwggggwkw
wkwwwwwwkw
wkwggwwwkw
wkwwwwwwkw
kkkkkkkkkk
EOF2

# 149 climb: red arrow rising to the right
icon 149 <<'EOF2'
wwwwwrrrrr
wwwwwwwrrr
wwwwwwrrwr
wwwwwrrwwr
wwwwrrwwwr
wwwrrwwwww
wwrrwwwwww
wrrwwwwwww
rrwwwwwwww
rwwwwwwwww
EOF2

# 150 descent: blue arrow falling to the right
icon 150 <<'EOF2'
bwwwwwwwww
bbwwwwwwww
wbbwwwwwww
wwbbwwwwww
wwwbbwwwwb
wwwwbbwwwb
wwwwwbbwwb
wwwwwwbbwb
wwwwwwwbbb
wwwwwbbbbb
EOF2

# 151 time: clock face, hands at three o'clock, red mark at twelve
icon 151 <<'EOF2'
wwwkkkkwww
wkkwrrwkkw
wkwwwwwwkw
kwwwwkwwwk
kwwwwkwwwk
kgwwwkkkgk
kwwwwwwwwk
wkwwwwwwkw
wkkwggwkkw
wwwkkkkwww
EOF2

# 152 ... 157 blank
for num in 152 153 154 155 156 157; do
  icon $num <<'EOF2'
wwwwwwwwww
wwwwwwwwww
wwwwwwwwww
wwwwwwwwww
wwwwwwwwww
wwwwwwwwww
wwwwwwwwww
wwwwwwwwww
wwwwwwwwww
wwwwwwwwww
EOF2
done

if (($# > 0)); then
  "$CONVERT" "$OUT"/14[89].png "$OUT"/15[0-7].png -scale 800% -bordercolor '#808080' -border 4 \
    +append "$1"
fi
