#!/bin/bash
# Rebuilds the icons of the graphic views, lodging, vehicles and the raid
# view's leg icons (opaque PNG, white background, 16-colour palette), from
# the pixel maps below:
#     bash resources/icons/make-icons.sh [contact-sheet.png]
# Each map has the icon's rows; '.' is white, the other characters are the
# colours of PALETTE. Needs ImageMagick's convert (and montage for the
# optional contact sheet, scaled up 8x).
set -euo pipefail

OUT=$(cd "$(dirname "$0")" && pwd)
CONVERT=${CONVERT:-/usr/bin/convert}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# The 16 colours of a 4-bit picture.
PALETTE='". c #FFFFFF",
"k c #000000",
"g c #808080",
"l c #C0C0C0",
"r c #800000",
"R c #FF0000",
"n c #008000",
"G c #00FF00",
"o c #808000",
"y c #FFFF00",
"b c #000080",
"B c #0000FF",
"t c #008080",
"c c #00FFFF",
"m c #800080",
"M c #FF00FF",'
NCOLOURS=16

# icon NUMBER WIDTH HEIGHT < map
icon() {
  local num=$1 w=$2 h=$3 rows=() line
  while IFS= read -r line; do
    [[ -z $line ]] && continue
    if ((${#line} != w)) || [[ $line =~ [^.kglrRnGoybBtcmM] ]]; then
      echo "$num: bad row '$line'" >&2
      exit 1
    fi
    rows+=("$line")
  done
  if ((${#rows[@]} != h)); then
    echo "$num: ${#rows[@]} rows, $h expected" >&2
    exit 1
  fi
  {
    echo '/* XPM */'
    echo 'static char *icon[] = {'
    echo "\"$w $h $NCOLOURS 1\","
    echo "$PALETTE"
    local i
    for ((i = 0; i < h; i++)); do
      if ((i < h - 1)); then echo "\"${rows[i]}\","; else echo "\"${rows[i]}\""; fi
    done
    echo '};'
  } >"$TMP/$num.xpm"
  "$CONVERT" "$TMP/$num.xpm" -strip -define png:exclude-chunks=date,time "PNG24:$OUT/$num.png"
}

# 113 sleeping bag (lodging "Bivouac" and any other text): a quilted blue
# mummy bag, a face in the hood
icon 113 11 11 <<'EOF'
...........
...........
...........
.bbbbbbbb..
bByyBbBbBb.
byykyBbBbBb
byyyyBbBbBb
bByyBbBbBb.
.bbbbbbbb..
...........
...........
EOF

# 112 tent: red ridge tent with its door open, on the ground
icon 112 11 11 <<'EOF'
...........
.....k.....
....kRk....
....RRr....
...RRkrr...
...RRkrr...
..RRkkkrr..
..RRkkkrr..
.RRkkkkkrr.
.RRkkkkkrr.
ggggggggggg
EOF

# 114 mountain hut: steep red roof, wooden walls, a dark window and door
icon 114 15 15 <<'EOF'
...............
.......k.......
......krk......
.....krrrk.....
....krrrrrk....
...krrrrrrrk...
..krrrrrrrrrk..
.krrrrrrrrrrrk.
kkkkkkkkkkkkkkk
..koooooooook..
..koggookkkok..
..koggookkkok..
..koooookkkok..
..koooookkkok..
ggggggggggggggg
EOF

# 116 guarded hut: the same hut, smoke from its chimney and a lit window
icon 116 15 15 <<'EOF'
............ll.
.......k...l...
......krk.kk...
.....krrrkkk...
....krrrrrkk...
...krrrrrrrk...
..krrrrrrrrrk..
.krrrrrrrrrrrk.
kkkkkkkkkkkkkkk
..koooooooook..
..koyyookkkok..
..koyyookkkok..
..koooookkkok..
..koooookkkok..
ggggggggggggggg
EOF

# 117 hotel: a blue "H" sign on a building of three floors of windows
icon 117 18 18 <<'EOF'
..................
......BBBBBB......
......B.BB.B......
......B....B......
......B.BB.B......
......BBBBBB......
.kkkkkkkkkkkkkkkk.
.kllllllllllllllk.
.klcclyyllcclcclk.
.klcclyyllcclcclk.
.kllllllllllllllk.
.klyylcclyyllcclk.
.klyylcclyyllcclk.
.kllllllllllllllk.
.klccllkkkkllcclk.
.klccllkookllcclk.
.klllllkooklllllk.
kkkkkkkkkkkkkkkkkk
EOF

# 140 car ("Voiture", "Taxi"): red saloon seen from the side, facing right
icon 140 18 9 <<'EOF'
..................
.....kkkkkkk......
....kccckccck.....
...kcccckcccck....
.kRRRRRRRRRRRRRRk.
kRRRRRRRRRRRRRRRyk
kRRkkkRRRRRRkkkRRk
.kkklkkkkkkkkklkkk
...kkk......kkk...
EOF

# 142 coach ("Car"): long blue coach with a row of windows
icon 142 21 10 <<'EOF'
.....................
kkkkkkkkkkkkkkkkkkkk.
kBBBBBBBBBBBBBBBBBBBk
kccBccBccBccBccBccBck
kccBccBccBccBccBccBck
kBBBBBBBBBBBBBBBBBBBk
kBBBBBBBBBBBBBBBBBByk
kBBkkkBBBBBBBBkkkBBBk
.kkklkkkkkkkkkklkkkk.
...kkk........kkk....
EOF

# 143 train: green railcar with a yellow stripe, on its rails
icon 143 20 11 <<'EOF'
....................
.kkkkkkkkkkkkkkkk...
.knnnnnnnnnnnnnnnk..
.knccnccnccnccnnnnk.
.knccnccnccnccnccnnk
.knnnnnnnnnnnnnnnnnk
.kyyyyyyyyyyyyyyyyyk
.knnnnnnnnnnnnnnnnnk
.kkkkkkkkkkkkkkkkkkk
...kl.kl......kl.lk.
gggggggggggggggggggg
EOF

# 146 ski lift ("Téleski"): a skier pulled by a T-bar under the rising cable
icon 146 12 14 <<'EOF'
.........kkk
......kkk...
...kkk.g....
kkk....g....
.......g....
....yy.g....
....yy.g....
....RRRg....
....RRkkk...
....RR......
....bbb.....
....b..b....
...b...b....
kkkkkkkkkkk.
EOF

# 141 cable car (any other transport, "Benne"): a red cabin hanging from
# its cable
icon 141 9 13 <<'EOF'
kkk......
...kkk...
....k.kkk
....k....
....k....
...kkk...
.kkkkkkk.
.kRRRRRk.
.kcckcck.
.kcckcck.
.kRRRRRk.
.kRRRRRk.
.kkkkkkk.
EOF

# The raid view's leg icons, 10 x 10: 148 ... 151 the leg's distance,
# climb, descent and time, 152 ... 157 blank.
# 148 kilometre marker stone: white stone with a red rounded top, on its base
icon 148 10 10 <<'EOF2'
...kkkk...
..kRRRRk..
.kRRRRRRk.
.kRRRRRRk.
.k......k.
.k.gggg.k.
.k......k.
.k.gg...k.
.k......k.
kkkkkkkkkk
EOF2

# 149 climb: red arrow rising to the right
icon 149 10 10 <<'EOF2'
.....RRRRR
.......RRR
......RR.R
.....RR..R
....RR...R
...RR.....
..RR......
.RR.......
RR........
R.........
EOF2

# 150 descent: blue arrow falling to the right
icon 150 10 10 <<'EOF2'
B.........
BB........
.BB.......
..BB......
...BB....B
....BB...B
.....BB..B
......BB.B
.......BBB
.....BBBBB
EOF2

# 151 time: clock face, hands at three o'clock, red mark at twelve
icon 151 10 10 <<'EOF2'
...kkkk...
.kk.RR.kk.
.k......k.
k....k...k
k....k...k
kg...kkkgk
k........k
.k......k.
.kk.gg.kk.
...kkkk...
EOF2

# 152 ... 157 blank
for num in 152 153 154 155 156 157; do
  icon $num 10 10 <<'EOF2'
..........
..........
..........
..........
..........
..........
..........
..........
..........
..........
EOF2
done

echo "icons written to $OUT"

if (($# > 0)); then
  for n in 113 112 114 116 117 140 142 143 146 141 148 149 150 151 152 153 154 155 156 157; do
    "$CONVERT" "$OUT/$n.png" -filter point -resize 800% -bordercolor '#DDDDDD' -border 1 "$TMP/$n.png"
  done
  montage -font DejaVu-Sans -pointsize 12 -label '%t' "$TMP"/1[14]?.png "$TMP"/15?.png -tile 5x \
    -geometry +8+8 -background '#EEEEEE' "$1"
  echo "contact sheet written to $1"
fi
