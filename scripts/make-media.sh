#!/usr/bin/env bash
# Makes the program's media in resources/media/ with sox and ImageMagick:
#   camera.wav         shutter click        PCM mono 8-bit 11025 Hz,   7507 sample bytes
#   confirm.wav        confirmation blip    PCM stereo 16-bit 22050 Hz, 24000 sample bytes
#   third.wav          three-note chime     PCM mono 8-bit 11025 Hz,   34688 sample bytes
#   cover.jpg          cork board with pinned notes, 346x346 colour JPEG (about 26 KB)
#   corkwise-icon.png  32x32 cork board with a pin, 24-bit RGB without alpha
#   corkwise-icon.bmp  the same pixels as an uncompressed 24-bit BMP: the copy the
#                      program carries, decoded by Qt's own code without libpng
# The results are committed; run this again only to change them. sox runs in
# repeatable mode (-R) and ImageMagick with fixed seeds, so a rerun gives the
# same sounds and pictures on the same tool versions.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$here/resources/media"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for tool in sox convert; do
  command -v "$tool" >/dev/null || { echo "make-media.sh: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

SOX=(sox -R -V1 --no-glob)

# The data chunk's size of a wave file, and a check that nothing but "fmt "
# and "data" chunks follows the RIFF header (sox adds no LIST chunk for
# these formats, but a newer one might).
wave_data_size() {
  local file=$1 len pos=12 id n size=""
  len=$(stat -c %s "$file")
  [ "$(head -c 4 "$file")" = RIFF ] && [ "$(dd if="$file" bs=1 skip=8 count=4 2>/dev/null)" = WAVE ] ||
    { echo "make-media.sh: $file is not a RIFF WAVE file" >&2; return 1; }
  while [ $((pos + 8)) -le "$len" ]; do
    id=$(dd if="$file" bs=1 skip=$pos count=4 2>/dev/null)
    n=$(od -An -tu4 -j $((pos + 4)) -N4 --endian=little "$file" | tr -d ' ')
    case "$id" in
      "fmt ") ;;
      data) size=$n ;;
      *) echo "make-media.sh: $file holds an unexpected chunk '$id'" >&2; return 1 ;;
    esac
    pos=$((pos + 8 + n + (n & 1)))
  done
  echo "$size"
}

# finish <in> <out> <rate> <channels> <bits> <frames>: converts to the target
# format, pads with silence and cuts to exactly <frames> sample frames.
finish() {
  local in=$1 dest=$2 rate=$3 channels=$4 bits=$5 frames=$6 enc
  if [ "$bits" -eq 8 ]; then enc=unsigned-integer; else enc=signed-integer; fi
  # Rate and channels first: sox counts trim's samples before its own
  # conversions at the end of the chain.
  "${SOX[@]}" "$in" -r "$rate" -c "$channels" "$work/converted.wav"
  "${SOX[@]}" "$work/converted.wav" -b "$bits" -e "$enc" "$work/finish.wav" pad 0 1 trim 0 "${frames}s"
  mv "$work/finish.wav" "$dest"
  local want=$(( frames * channels * bits / 8 )) got
  got=$(wave_data_size "$dest")
  if [ "$got" != "$want" ]; then
    echo "make-media.sh: $(basename "$dest") has $got bytes of samples, not $want" >&2
    exit 1
  fi
}

# --- camera.wav: the shutter opens and closes, then the film winds on -------
R=44100
"${SOX[@]}" -n -r $R -c 1 "$work/open.wav"  synth 0.035 whitenoise highpass 1800 fade q 0.001 0.035 0.032 gain -2
"${SOX[@]}" -n -r $R -c 1 "$work/thump.wav" synth 0.030 sine 180 fade q 0.001 0.030 0.028 gain -8
"${SOX[@]}" -n -r $R -c 1 "$work/close.wav" synth 0.045 whitenoise highpass 1200 fade q 0.001 0.045 0.042 gain -1
"${SOX[@]}" -n -r $R -c 1 "$work/wind.wav"  synth 0.32 brownnoise tremolo 38 70 highpass 400 fade h 0.03 0.32 0.08 gain -14
"${SOX[@]}" "$work/close.wav" "$work/close_at.wav" pad 0.105
"${SOX[@]}" "$work/wind.wav"  "$work/wind_at.wav"  pad 0.24
"${SOX[@]}" -m -v 1 "$work/open.wav" -v 1 "$work/thump.wav" -v 1 "$work/close_at.wav" -v 1 "$work/wind_at.wav" \
  "$work/camera_mix.wav" norm -3
finish "$work/camera_mix.wav" "$out/camera.wav" 11025 1 8 7507

# --- confirm.wav: a short two-tone blip, a fifth up -----------------------------
"${SOX[@]}" -n -r $R -c 2 "$work/blip1.wav" synth 0.12 sine 880 fade q 0.004 0.12 0.08
"${SOX[@]}" -n -r $R -c 2 "$work/blip2.wav" synth 0.17 sine 1320 sine 1320 fade q 0.004 0.17 0.13 pad 0.09
"${SOX[@]}" -m "$work/blip1.wav" "$work/blip2.wav" "$work/confirm_mix.wav" norm -4
finish "$work/confirm_mix.wav" "$out/confirm.wav" 22050 2 16 6000

# --- third.wav: a slow three-note chime that rings out ----------------------------
"${SOX[@]}" -n -r $R -c 1 "$work/n1.wav" synth 1.6 pluck 523.25 fade q 0.005 1.6 1.2
"${SOX[@]}" -n -r $R -c 1 "$work/n2.wav" synth 1.6 pluck 659.25 fade q 0.005 1.6 1.2 pad 0.45
"${SOX[@]}" -n -r $R -c 1 "$work/n3.wav" synth 2.2 pluck 783.99 fade q 0.005 2.2 1.9 pad 0.9
"${SOX[@]}" -m "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/third_mix.wav" reverb 40 norm -3 fade q 0 3.146 0.4
finish "$work/third_mix.wav" "$out/third.wav" 11025 1 8 34688

# --- cover.jpg: a framed cork board with four pinned notes -------------------------
FONT=DejaVu-Sans-Bold
# Cork: a tan ground with fine grain and dark specks, in a wooden frame.
convert -size 322x322 xc:"#b4834f" -seed 7 -attenuate 1.2 +noise Gaussian -blur 0x0.7 \
  \( -size 322x322 xc: -seed 9 +noise Random -channel R -separate +channel -threshold 93% -negate \
     -blur 0x0.5 -fill "#5a3716" -opaque black \) \
  -compose multiply -composite -compose over \
  -bordercolor "#6e4522" -border 12 -raise 5 "$work/board.png"

# note <colour> <width> <height> <angle> <text> <out>: a paper note with its
# text and a soft shadow, turned by the angle.
note() {
  convert -size "${2}x${3}" xc:"$1" -font "$FONT" -pointsize 15 -fill "#2b2b2b" \
    -gravity north -annotate +0+22 "$5" \
    \( +clone -background "#00000080" -shadow 60x3+4+4 \) +swap -background none -layers merge +repage \
    -background none -rotate "$4" "$6"
}
# pin <colour> <out>: a round pin head with its shadow and a highlight.
pin() {
  convert -size 22x22 xc:none -fill "#00000060" -draw "circle 13,13 13,5" -fill "$1" \
    -draw "circle 10,10 10,3" -fill "#ffffffb0" -draw "circle 8,8 8,6" "$2"
}
note "#fff27a" 130 110 -7 $'BILLS\nGas  Dec 28\nPhone  Jan 3' "$work/n1.png"
note "#ffb6c8" 120 100 5 $'DENTIST\nTue 3.15pm' "$work/n2.png"
note "#bfe3ff" 140 100 3 $'FUSE WIRE\nKitchen drawer' "$work/n3.png"
note "#c8f0b0" 110 90 -4 $'PASSPORT\n<DONE>' "$work/n4.png"
pin "#d2232a" "$work/p1.png"
pin "#1f5fbf" "$work/p2.png"
pin "#2e9e3e" "$work/p3.png"
pin "#e8a317" "$work/p4.png"
convert "$work/board.png" \
  "$work/n1.png" -geometry +26+24 -composite "$work/p1.png" -geometry +88+26 -composite \
  "$work/n2.png" -geometry +190+34 -composite "$work/p2.png" -geometry +245+38 -composite \
  "$work/n3.png" -geometry +30+190 -composite "$work/p3.png" -geometry +96+192 -composite \
  "$work/n4.png" -geometry +200+200 -composite "$work/p4.png" -geometry +250+204 -composite \
  -alpha off -sampling-factor 2x2 -quality 60 -strip "$out/cover.jpg"

# --- corkwise-icon.png: a small cork board with a note and a red pin ---------------
convert -size 28x28 xc:"#b4834f" -seed 5 -attenuate 0.8 +noise Gaussian -blur 0x0.4 \
  -bordercolor "#6e4522" -border 2 \
  -fill "#fff27a" -stroke "#c9b84a" -strokewidth 1 -draw "polygon 8,9 25,7 26,24 9,26" \
  -stroke "#8a7a2a" -draw "line 12,15 22,14" -draw "line 12,19 21,18" -stroke none \
  -fill "#00000070" -draw "circle 18,10 18,6" -fill "#d2232a" -draw "circle 16,8 16,4" \
  -fill "#ffffffc0" -draw "point 15,7" -draw "point 14,7" -draw "point 15,6" \
  -alpha off -define png:color-type=2 -define png:bit-depth=8 -strip "PNG24:$out/corkwise-icon.png"
convert "$out/corkwise-icon.png" -type TrueColor "BMP3:$out/corkwise-icon.bmp"

ls -l "$out"
