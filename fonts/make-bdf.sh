#!/bin/sh
# make-bdf.sh FONT.pcf[.gz] OUT.bdf FAMILY
# Writes the BDF source of a font file: only the characters a font file holds (codes 32..125),
# and the face renamed to FAMILY in the font's name and its name properties. The NOTICE
# property, which speaks of the old name, and the device font names are left out; COPYRIGHT
# stays. Needs pcf2bdf.
set -eu
if [ $# -ne 3 ]; then
  echo "usage: $0 FONT.pcf[.gz] OUT.bdf FAMILY" >&2
  exit 2
fi
full=$(mktemp)
trap 'rm -f "$full" "$full.pcf"' EXIT
case $1 in
  *.gz) gzip -dc "$1" > "$full.pcf" ;;
  *) cp "$1" "$full.pcf" ;;
esac
pcf2bdf -o "$full" "$full.pcf"

# Two passes over the file: the first finds the old family name and counts what goes, the
# second writes the header renamed and the characters that stay.
awk -v family="$3" '
  function unquote(s) { sub(/^[^"]*"/, "", s); sub(/".*$/, "", s); return s }
  function dropped_property() { return $1 == "NOTICE" || $1 == "_DEC_DEVICE_FONTNAMES" }
  function kept_code() { return $2 >= 32 && $2 <= 125 }
  FNR == 1 { pass++ }
  pass == 1 {
    if ($1 == "FAMILY_NAME") old = unquote($0)
    if (dropped_property()) dropped++
    if ($1 == "ENCODING" && kept_code()) kept++
    next
  }

  NF == 0 { next }
  $1 == "STARTCHAR" { glyph = $0; next }
  glyph != "" {
    glyph = glyph "\n" $0
    if ($1 == "ENCODING") keep = kept_code()
    if ($1 == "ENDCHAR") { if (keep) print glyph; glyph = "" }
    next
  }
  dropped_property() { next }
  $1 == "STARTPROPERTIES" { print "STARTPROPERTIES " ($2 - dropped); next }
  $1 == "CHARS" { print "CHARS " kept; next }
  { if (old != "") gsub(old, family); print }
' "$full" "$full" > "$2"
