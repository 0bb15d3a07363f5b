#!/bin/bash
# Rebuilds the toolbar and menu button images (16 x 15 PNG, transparent
# background) from the pixel maps below:  bash resources/toolbar/make-icons.sh
# Each map is 15 rows of 16 characters; '.' is transparent, the other
# characters are the colours of PALETTE. Needs ImageMagick's convert.
# An optional argument names a contact sheet to write as well.
set -euo pipefail

OUT=$(cd "$(dirname "$0")" && pwd)
CONVERT=${CONVERT:-/usr/bin/convert}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

PALETTE='". c None",
"k c #000000",
"w c #FFFFFF",
"l c #C0C0C0",
"g c #808080",
"d c #404040",
"y c #FFE040",
"o c #C08000",
"b c #0030A0",
"c c #A0D0FF",
"r c #D01010",
"n c #107010",
"e c #90D070",
"m c #804010",'
NCOLOURS=14

# icon NUMBER < map
icon() {
  local num=$1 rows=() line
  while IFS= read -r line; do
    [[ -z $line ]] && continue
    if ((${#line} != 16)) || [[ $line =~ [^.kwlgdyobcrnem] ]]; then
      echo "$num: bad row '$line'" >&2
      exit 1
    fi
    rows+=("$line")
  done
  if ((${#rows[@]} != 15)); then
    echo "$num: ${#rows[@]} rows, 15 expected" >&2
    exit 1
  fi
  {
    echo '/* XPM */'
    echo 'static char *icon[] = {'
    echo "\"16 15 $NCOLOURS 1\","
    echo "$PALETTE"
    local i
    for ((i = 0; i < 15; i++)); do
      if ((i < 14)); then echo "\"${rows[i]}\","; else echo "\"${rows[i]}\""; fi
    done
    echo '};'
  } >"$TMP/$num.xpm"
  "$CONVERT" "$TMP/$num.xpm" -strip -define png:exclude-chunks=date,time \
    "PNG32:$OUT/$num.png"
}

# 57600 new document: blank page with a folded corner
icon 57600 <<'EOF'
................
..kkkkkkkk......
..kwwwwwwkk.....
..kwwwwwwklk....
..kwwwwwwkllk...
..kwwwwwwkkkkk..
..kwwwwwwwwwwk..
..kwwwwwwwwwwk..
..kwwwwwwwwwwk..
..kwwwwwwwwwwk..
..kwwwwwwwwwwk..
..kwwwwwwwwwwk..
..kwwwwwwwwwwk..
..kkkkkkkkkkkk..
................
EOF

# 57601 open: open folder
icon 57601 <<'EOF'
................
................
.kkkk...........
koooook.........
kooooookkkkkk...
kooooooooooook..
kooooooooooook..
koookkkkkkkkkkkk
kookyyyyyyyyyyyk
kookyyyyyyyyyyk.
kokyyyyyyyyyyyk.
kokyyyyyyyyyyk..
kkyyyyyyyyyyyk..
kkkkkkkkkkkkk...
................
EOF

# 57603 save: floppy disk
icon 57603 <<'EOF'
................
.kkkkkkkkkkkkkk.
.kbwwwwwwwwwwbk.
.kbwwwwwwwwwwbk.
.kbwggggggggwbk.
.kbwwwwwwwwwwbk.
.kbwggggggggwbk.
.kbwwwwwwwwwwbk.
.kbbbbbbbbbbbbk.
.kbbllllllllbbk.
.kbbllddllllbbk.
.kbbllddllllbbk.
.kbbllddllllbbk.
.kkkkkkkkkkkkkk.
................
EOF

# 57607 print: printer with a sheet
icon 57607 <<'EOF'
................
....kkkkkkkk....
....kwwwwwwk....
....kwggggwk....
....kwwwwwwk....
..kkkkkkkkkkkk..
.kllllllllllllk.
.kllllllllllnlk.
.kllllllllllllk.
.kggggggggggggk.
.kkkkwwwwwwkkkk.
....kwggggwk....
....kwwwwwwk....
....kkkkkkkk....
................
EOF

# 57609 print preview: page under a magnifying glass
icon 57609 <<'EOF'
kkkkkkkkk.......
kwwwwwwwkk......
kwggggwwklk.....
kwwwwwwwkkkk....
kwggggkkkwwk....
kwwwkkcccwwk....
kwggkcccccwk....
kwwkcccccckk....
kwwkccwcccck....
kwgkccwccckk....
kwwkkccccmkk....
kwwwkkcccmmk....
kkkkkkkkkkmmm...
...........mmm..
............mm..
EOF

# 32772 data window: table with a header row
icon 32772 <<'EOF'
................
kkkkkkkkkkkkkkkk
kbbbbkbbbbbbkbbk
kkkkkkkkkkkkkkkk
kwwwwlwwwwwwlwwk
kwddwlwdddwwlwdk
kwwwwlwwwwwwlwwk
kllllllllllllllk
kwwwwlwwwwwwlwwk
kwddwlwddddwlwdk
kwwwwlwwwwwwlwwk
kllllllllllllllk
kwwwwlwwwwwwlwwk
kwddwlwdddwwlwdk
kkkkkkkkkkkkkkkk
EOF

# 32773 altigraph: altitude profile on two axes
icon 32773 <<'EOF'
.k..............
.k..............
.k.........n....
.k........nen...
.k........neen..
.k...n...neeen..
.k..nen..neeeen.
.k..neen.neeeen.
.k.neeeenneeeeen
.k.neeeeeeeeeeen
.knneeeeeeeeeeee
.kneeeeeeeeeeeee
.keeeeeeeeeeeeee
.kkkkkkkkkkkkkkk
................
EOF

# 32886 raid graphic: a tent on the ground under the sun
icon 32886 <<'EOF'
............yy..
...........yyyy.
.......k...yyyy.
......krk...yy..
.....krrrk......
....krrkrrk.....
...krrkdkrrk....
..krrkdddkrrk...
.krrkdddddkrrk..
krrrkdddddkrrrk.
kkkkkkkkkkkkkkk.
nnnnnnnnnnnnnnnn
.eeeeeeeeeeeeee.
................
................
EOF

# 32774 statistics: bar chart
icon 32774 <<'EOF'
................
.k..............
.k.........kkk..
.k.........krk..
.k.........krk..
.k.....kkk.krk..
.k.....kbk.krk..
.k.....kbk.krk..
.k.kkk.kbk.krk..
.k.knk.kbk.krk..
.k.knk.kbk.krk..
.k.knk.kbk.krk..
.k.knk.kbk.krk..
.kkkkkkkkkkkkkkk
................
EOF

# 32875 place legend in the graphic: a label above a summit
icon 32875 <<'EOF'
.kkkkkkkkk......
.kyyyyyyyk......
.kydddddyk......
.kyyyyyyyk......
.kkkkkkkkk......
.....k..........
.....k..........
.....n..........
....nen.........
...neeen....n...
..neeeeen..nen..
.neeeeeeennneeen
neeeeeeeeeeeeeee
kkkkkkkkkkkkkkkk
................
EOF

# 32841 altigraph data: distance and height of the next leg
icon 32841 <<'EOF'
..............b.
...........rr.b.
...........rr.b.
.............bbb
..........de..b.
........ddee..b.
.......deeee..b.
......deeeee..b.
....ddeeeeee..b.
...deeeeeeee..b.
.rrdeeeeeeee.bbb
.rreeeeeeeee..b.
..b.......b...b.
.bbbbbbbbbbb....
..b.......b.....
EOF

# 57634 copy: two pages
icon 57634 <<'EOF'
kkkkkkk.........
kwwwwwkk........
kwgggwklk.......
kwwwwwkkkk......
kwggkkkkkkk.....
kwwwkwwwwwkk....
kwggkwggggklk...
kwwwkwwwwwkkkk..
kwggkwggggggwk..
kwwwkwwwwwwwwk..
kkkkkwggggggwk..
....kwwwwwwwwk..
....kwggggggwk..
....kwwwwwwwwk..
....kkkkkkkkkk..
EOF

# 57635 cut: scissors
icon 57635 <<'EOF'
...k.......k....
...kk.....kk....
....k.....k.....
....kk...kk.....
.....k...k......
.....kk.kk......
......kkk.......
.......k........
......k.k.......
...rrr...rrr....
..r...r.r...r...
..r...r.r...r...
..r...r.r...r...
...rrr...rrr....
................
EOF

# 57637 paste: clipboard with a sheet
icon 57637 <<'EOF'
.....kkkk.......
.kkkkllllkkkk...
.kmmkkkkkkmmk...
.kmmmmmmmmmmk...
.kmmmmkkkkkkkk..
.kmmmmkwwwwwwkk.
.kmmmmkwggggwklk
.kmmmmkwwwwwwkkk
.kmmmmkwggggggwk
.kmmmmkwwwwwwwwk
.kmmmmkwggggggwk
.kmmmmkwwwwwwwwk
.kkkkkkwggggggwk
......kwwwwwwwwk
......kkkkkkkkkk
EOF

# 57664 about: "i" on a blue disc
icon 57664 <<'EOF'
.....kkkkkk.....
...kkbbbbbbkk...
..kbbbbwwbbbbk..
.kbbbbbwwbbbbbk.
.kbbbbbbbbbbbbk.
kbbbbbwwwbbbbbbk
kbbbbbbwwbbbbbbk
kbbbbbbwwbbbbbbk
kbbbbbbwwbbbbbbk
kbbbbbbwwbbbbbbk
.kbbbbbwwbbbbbk.
.kbbbbwwwwbbbbk.
..kbbbbbbbbbbk..
...kkbbbbbbkk...
.....kkkkkk.....
EOF

# 32866 help: "?" on a yellow disc
icon 32866 <<'EOF'
.....kkkkkk.....
...kkyyyyyykk...
..kyyykkkkyyyk..
.kyyykkyykkyyyk.
.kyyykkyykkyyyk.
kyyyyyyyykkyyyyk
kyyyyyyykkyyyyyk
kyyyyyykkyyyyyyk
kyyyyyykkyyyyyyk
kyyyyyykkyyyyyyk
.kyyyyyyyyyyyyk.
.kyyyyykkyyyyyk.
..kyyyykkyyyyk..
...kkyyyyyykk...
.....kkkkkk.....
EOF

# 32781 freeze the data: padlock
icon 32781 <<'EOF'
................
.....kkkkkk.....
....kllllllk....
...kllkkkkllk...
...klk....klk...
...klk....klk...
...klk....klk...
..kkkkkkkkkkkk..
..kyyyyyyyyyyk..
..kyyyyddyyyyk..
..kyyyyddyyyyk..
..kyyyyydyyyyk..
..kyyyyydyyyyk..
..kyyyyyyyyyyk..
..kkkkkkkkkkkk..
EOF

# 32783 edit the place: pencil over a sheet
icon 32783 <<'EOF'
kkkkkkkkk.......
kwwwwwwwkk...kk.
kwggggwwklk.krrk
kwwwwwwwkkkkrrrk
kwgggggwwwkrrrk.
kwwwwwwwwkyyrk..
kwgggggwkyyyk...
kwwwwwwkyyyk....
kwggggkyyyk.....
kwwwwkmyyk......
kwgggkmmk.......
kwwwwkkkwwwwk...
kwggggggggwwk...
kwwwwwwwwwwwk...
kkkkkkkkkkkkk...
EOF

# 32782 add a place at the end: list with a green plus at the bottom
icon 32782 <<'EOF'
................
kkkkkkkkkk......
kwwwwwwwwk......
kwddwdddwk......
kwwwwwwwwk......
kwddwddwwk......
kwwwwwwwwk......
kwddwdddwk......
kwwwwwwwwk.kkk..
kwddwdddwk.knk..
kwwwwwwwwkkknkkk
kwddwwwwwknnnnnk
kkkkkkkkkkkknkkk
...........knk..
...........kkk..
EOF

# 32776 walking preset: summit and climb
icon 32776 <<'EOF'
................
.............r..
............rrr.
.............r..
....n........r..
...nen.......r..
..neeen......r..
.neeeeen.....r..
neeeeeeen....r..
eeeeeeeeen...r..
eeeeeeeeeen..r..
nnnnnnnnnnnn.r..
............rrr.
.............r..
................
EOF

# 32777 cross-country preset: pair of skis on the flat
icon 32777 <<'EOF'
................
................
................
................
.bbbbbbbbbbbbbk.
bbbbbbbbbbbbbbkk
................
..bbbbbbbbbbbbbk
.bbbbbbbbbbbbbbk
................
................
.r...........r..
rrrrrrrrrrrrrrr.
.r...........r..
................
EOF

# 32778 mixed preset: climb and flat together
icon 32778 <<'EOF'
.............r..
............rrr.
....n........r..
...nen.......r..
..neeen......r..
.neeeeen.....r..
neeeeeeen....r..
nnnnnnnnnn..rrr.
.............r..
................
................
.r...........r..
rrrrrrrrrrrrrrr.
.r...........r..
................
EOF

# 32826 bicycle preset
icon 32826 <<'EOF'
................
................
...........kkk..
....kkk....k....
.....k.....k....
.....rrrrrrr....
.....rr...rr....
.....rr...rr....
..kkk.r..r.kkk..
.k..rk.r.rk.r.k.
k..r..krrk..r..k
k..krrrr.k..k..k
k.....kk.k.....k
.k...k....k...k.
..kkk......kkk..
EOF

# 32779 personal preset: chosen columns ticked
icon 32779 <<'EOF'
................
kkkkkkkkkkkkkkkk
kbbbkbbbbkbbbbbk
kkkkkkkkkkkkkkkk
kwwwkwwwwkwwwwwk
kwdwkwddwkwwwnwk
kwwwkwwwwkwwnnwk
kwdwkwddwknwnnwk
kwwwkwwwwknnnwwk
kwdwkwddwkwnnwwk
kwwwkwwwwkwnwwwk
kwdwkwddwkwwwwwk
kwwwkwwwwkwwwwwk
kkkkkkkkkkkkkkkk
................
EOF

echo "icons written to $OUT"

# With an argument, also compose a contact sheet scaled up 4x, on a
# toolbar-grey background, for checking the drawings by eye.
if (($# > 0)); then
  for f in "$OUT"/*.png; do
    "$CONVERT" "$f" -background '#D4D0C8' -flatten -filter point -resize 400% \
      "$TMP/$(basename "$f")"
  done
  montage -font DejaVu-Sans -pointsize 11 -label '%t' "$TMP"/*.png -tile 8x \
    -geometry +6+6 -background '#EEEEEE' "$1"
  echo "contact sheet written to $1"
fi
