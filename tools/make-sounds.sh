#!/usr/bin/env bash
# Synthesises every sound of the game with sox from oscillators and noise alone (no recordings)
# and writes them as OGG Vorbis into assets/sounds/. Run it again after changing a recipe; sox
# runs in its repeatable mode (-R), so an unchanged recipe gives byte-identical files.
set -euo pipefail
cd "$(dirname "$0")/.."

out=assets/sounds
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=44100
# Intermediate files are 32-bit float so that mixing many quiet layers loses nothing.
FLOAT=(-r "$RATE" -e floating-point -b 32)

# hz MIDI: the frequency of a MIDI note number (60 = middle C).
hz() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((n - 69) / 12) }'; }
# calc EXPR: a number from an awk expression.
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# gen NAME SYNTH-AND-EFFECTS...: a mono layer made by sox's synth.
gen() {
  local name=$1
  shift
  sox -R -q -n "${FLOAT[@]}" -c 1 "$work/$name.wav" synth "$@"
}

# mix OUT IN...: sums the layers (sox scales them together, so relative levels stay).
mix() {
  local name=$1
  shift
  local inputs=()
  for i in "$@"; do inputs+=("$work/$i.wav"); done
  if [ ${#inputs[@]} -eq 1 ]; then
    cp "${inputs[0]}" "$work/$name.wav"
  else
    sox -R -q -m "${inputs[@]}" "$work/$name.wav"
  fi
}

# fx NAME EFFECTS...: applies effects to a layer in place.
fx() {
  local name=$1
  shift
  sox -R -q "$work/$name.wav" "${FLOAT[@]}" "$work/$name.fx.wav" "$@"
  mv "$work/$name.fx.wav" "$work/$name.wav"
}

# bell NAME MIDI LENGTH GAIN DELAY: a struck tone (fundamental with two softer overtones) that
# dies away, starting after DELAY seconds.
bell() {
  local f
  f=$(hz "$2")
  gen "$1" "$3" sine "$f" sine mix "$(calc "$f * 2")" sine mix "$(calc "$f * 3.01")" \
    fade l 0.004 "$3" "$(calc "$3 - 0.004")" gain "$4" pad "$5"
}

# noise_sweep NAME LENGTH FROM-HZ TO-HZ GAIN: noise whose band glides from one pitch to another,
# made of overlapping band-passed layers that hand over to each other.
noise_sweep() {
  local name=$1 len=$2 from=$3 to=$4 gain=$5 steps=8 layers=()
  local width half
  width=$(calc "$len * 2 / ($steps - 1)")
  half=$(calc "$width / 2")
  for k in $(seq 0 $((steps - 1))); do
    local centre start cut fin
    centre=$(calc "$from * ($to / $from) ^ ($k / ($steps - 1))")
    start=$(calc "$len * ($k - 1) / ($steps - 1)")
    cut=$width
    fin=$half
    if [ "$k" -eq 0 ]; then  # the first layer starts at full strength
      start=0
      cut=$half
      fin=0.001
    fi
    gen "$name.$k" "$cut" pinknoise gain "$gain" sinc "$(calc "$centre * 0.7")-$(calc "$centre * 1.4")" \
      fade t "$fin" "$cut" "$(calc "$half - 0.001")" pad "$start"
    layers+=("$name.$k")
  done
  mix "$name" "${layers[@]}"
}

# finish NAME LAYER [QUALITY]: normalises, trims the silence at the end and writes the OGG.
finish() {
  local quality=${3:-4}
  sox -R -q "$work/$2.wav" -r "$RATE" -b 16 "$work/$1.final.wav" norm -1 reverse silence 1 0.005 -70d reverse
  sox -R -q "$work/$1.final.wav" -C "$quality" "$out/$1.ogg"
}

# --- jumps -----------------------------------------------------------------------------------
# Fire: a warm rising puff.
gen jf_tone 0.26 sine 190/700 fade q 0.005 0.26 0.17
gen jf_body 0.26 square 95/350 gain -14 lowpass 1200 fade q 0.005 0.26 0.2
noise_sweep jf_air 0.26 700 3000 -6
mix jf jf_tone jf_body jf_air
finish jump_fire jf

# Ice: a glassy rising ping with a sparkle on top.
gen ji_tone 0.22 sine 700/1600 fade l 0.003 0.22 0.21
gen ji_glass 0.22 triangle 1400/3200 fade l 0.003 0.22 0.21 gain -12
bell ji_spark 100 0.3 -10 0.05
mix ji ji_tone ji_glass ji_spark
fx ji pad 0 0.2 reverb 30 40 30
finish jump_ice ji

# --- deaths ----------------------------------------------------------------------------------
# Fire: a hiss that whooshes down and dies out with a falling groan.
noise_sweep df_whoosh 1.0 4000 250 0
gen df_hiss 0.35 whitenoise gain -30 highpass 5000 fade t 0.005 0.35 0.34
gen df_groan 1.0 sawtooth 420/55 gain -8 lowpass 900 fade q 0.01 1.0 0.8
mix df df_whoosh df_hiss df_groan
finish die_fire df

# Ice: a crack, then shards tinkling down.
gen di_crack 0.09 whitenoise gain -6 highpass 1500 fade l 0 0.09 0.088
layers=(di_crack)
i=0
for hit in "98 0.00 -4" "103 0.04 -8" "94 0.09 -6" "101 0.15 -10" "96 0.22 -9" "105 0.30 -14" \
           "99 0.38 -13" "92 0.47 -15" "102 0.55 -17"; do
  read -r note at gain <<<"$hit"
  bell "di_ping$i" "$note" 0.35 "$gain" "$at"
  layers+=("di_ping$i")
  i=$((i + 1))
done
mix di "${layers[@]}"
fx di pad 0 0.3 reverb 40 30 40
finish die_ice di

# --- pickups and doors -----------------------------------------------------------------------
# Diamond: two bright chimes a fifth apart.
bell dm_a 88 0.45 0 0
bell dm_b 95 0.5 -2 0.08
bell dm_c 100 0.3 -12 0.14
mix dm dm_a dm_b dm_c
fx dm pad 0 0.25 reverb 35 40 35
finish diamond dm

# Door: stone grinding aside, then a rising chime as it opens.
gen do_grind 1.1 brownnoise gain -3 lowpass 450 tremolo 13 55 fade q 0.15 1.1 0.35
gen do_rumble 1.1 sine 58 fade q 0.1 1.1 0.4 gain -10
bell do_c1 84 0.6 -6 0.95
bell do_c2 88 0.6 -6 1.05
bell do_c3 91 0.8 -5 1.15
mix do do_grind do_rumble do_c1 do_c2 do_c3
fx do pad 0 0.3 reverb 30 50 50
finish door_open do

# --- jingles ---------------------------------------------------------------------------------
# Win: a quick rising arpeggio landing on a held major chord with sparkles.
layers=()
i=0
for hit in "72 0.00" "76 0.12" "79 0.24" "84 0.36"; do
  read -r note at <<<"$hit"
  gen "wn_n$i" 0.35 pluck "$(hz "$note")" triangle mix "$(hz "$note")" fade l 0.003 0.35 0.3 gain -4 pad "$at"
  layers+=("wn_n$i")
  i=$((i + 1))
done
for note in 72 76 79 84; do
  gen "wn_c$note" 1.5 triangle "$(hz "$note")" sine mix "$(hz $((note + 12)))" fade q 0.02 1.5 1.2 gain -10 pad 0.5
  layers+=("wn_c$note")
done
bell wn_s1 91 0.5 -12 0.55
bell wn_s2 96 0.5 -12 0.68
bell wn_s3 100 0.6 -12 0.81
layers+=(wn_s1 wn_s2 wn_s3)
mix wn "${layers[@]}"
fx wn pad 0 0.3 reverb 45 40 60
finish win wn

# Lose: a slow fall of semitones ending on a low, wavering note.
layers=()
i=0
for hit in "67 0.00 0.34" "66 0.30 0.34" "65 0.60 0.34" "64 0.90 0.95"; do
  read -r note at len <<<"$hit"
  gen "ls_n$i" "$len" triangle "$(hz "$note")" sine mix "$(hz $((note - 12)))" \
    fade q 0.02 "$len" "$(calc "$len * 0.6")" gain -4 pad "$at"
  layers+=("ls_n$i")
  i=$((i + 1))
done
mix ls "${layers[@]}"
fx ls tremolo 5 25 lowpass 2500 pad 0 0.3 reverb 40 50 50
finish lose ls

# --- interface -------------------------------------------------------------------------------
gen ck_tone 0.05 sine 1800/700 fade l 0 0.05 0.049
gen ck_tick 0.012 whitenoise gain -10 highpass 3000 fade l 0 0.012 0.011
mix ck ck_tone ck_tick
fx ck pad 0 0.02
finish click ck

# Swap: an airy whoosh up and back with a soft two-note turn (ice to fire).
noise_sweep sw_up 0.22 600 4000 0
noise_sweep sw_down 0.24 4000 900 -2
fx sw_down pad 0.2
gen sw_t1 0.2 sine "$(hz 76)" fade q 0.01 0.2 0.15 gain -10 pad 0.05
gen sw_t2 0.25 sine "$(hz 72)" fade q 0.01 0.25 0.2 gain -10 pad 0.2
mix sw sw_up sw_down sw_t1 sw_t2
finish swap sw

# --- ambience --------------------------------------------------------------------------------
# The temple's air in a level: a soft wind rising and falling with a few distant drips. It swells
# in and fades out, so played again and again it breathes like gusts.
gen am_wind 14 brownnoise gain -6 lowpass 500 tremolo 0.15 60 fade q 2.5 14 2.5
gen am_air 14 pinknoise gain -24 sinc 700-1800 tremolo 0.23 70 fade q 3 14 3
bell am_d1 93 0.5 -18 2.1
bell am_d2 88 0.5 -20 6.4
bell am_d3 96 0.4 -22 10.2
mix am am_wind am_air am_d1 am_d2 am_d3
fx am reverb 50 50 80
finish ambience am

# --- music -----------------------------------------------------------------------------------
# A calm 32-second loop at 60 beats a minute: soft pads, a low bass note per chord and a few
# bell notes, eight chords of four beats. Everything that rings past the end of the loop is
# folded back onto its start, so the loop joins without a seam.
LOOP=32
TAIL=6
# chord: bass note, three pad notes, five bell notes (MIDI numbers)
chords=(
  "45  57 60 64  76 72 69 72 81"   # A minor
  "41  53 57 60  77 72 69 72 81"   # F
  "48  55 60 64  79 76 72 76 84"   # C
  "43  55 59 62  79 74 71 74 83"   # G
  "45  57 60 64  81 76 72 76 84"   # A minor
  "41  53 57 60  81 77 72 77 84"   # F
  "50  53 57 62  81 77 74 77 86"   # D minor
  "40  52 56 59  80 76 71 76 83"   # E major, leading back to A minor
)
beats=(0 1 1.5 2 3)  # when the bell notes fall inside a chord
left=()
right=()
for c in "${!chords[@]}"; do
  read -r bass p1 p2 p3 b1 b2 b3 b4 b5 <<<"${chords[$c]}"
  t0=$((c * 4))
  # Pads: two slightly detuned sines and a soft triangle, swelling in and out across the chord.
  for p in $p1 $p2 $p3; do
    f=$(hz "$p")
    gen "mu_p${c}_$p" 5.6 sine "$f" sine mix "$(calc "$f * 1.0035")" triangle mix "$(calc "$f / 2")" \
      gain -16 lowpass 1800 fade q 1.4 5.6 2.0 pad "$t0"
    left+=("mu_p${c}_$p")
    right+=("mu_p${c}_$p")
  done
  gen "mu_b$c" 4.6 sine "$(hz "$bass")" sine mix "$(hz $((bass + 12)))" fade q 0.4 4.6 2.2 gain -15 pad "$t0"
  left+=("mu_b$c")
  right+=("mu_b$c")
  k=0
  for n in $b1 $b2 $b3 $b4 $b5; do
    bell "mu_n${c}_$k" "$n" 1.8 -14 "$(calc "$t0 + ${beats[$k]}")"
    # Alternate the bells between the sides, a little.
    if [ $((k % 2)) -eq 0 ]; then left+=("mu_n${c}_$k"); else right+=("mu_n${c}_$k"); fi
    k=$((k + 1))
  done
done
# A quiet airy bed under it all, the same noise on both sides.
gen mu_air $((LOOP + TAIL)) pinknoise sinc 300-1800 tremolo 0.125 60 gain -42
left+=(mu_air)
right+=(mu_air)
mix mu_l "${left[@]}"
mix mu_r "${right[@]}"
fx mu_l trim 0 $((LOOP + TAIL))
fx mu_r trim 0 $((LOOP + TAIL))
sox -R -q -M "$work/mu_l.wav" "$work/mu_r.wav" "$work/mu.wav" reverb 50 60 80 100 20
sox -R -q "$work/mu.wav" "$work/mu_head.wav" trim 0 "$LOOP"
sox -R -q "$work/mu.wav" "$work/mu_tail.wav" trim "$LOOP" "$TAIL"
sox -R -q -m -v 1 "$work/mu_head.wav" -v 1 "$work/mu_tail.wav" "${FLOAT[@]}" "$work/mu_loop.wav"
sox -R -q "$work/mu_loop.wav" -r "$RATE" -b 16 "$work/music.final.wav" norm -3
sox -R -q "$work/music.final.wav" -C 1 "$out/music.ogg"

for f in "$out"/*.ogg; do
  printf '%-28s %6.2f s %7d bytes\n' "$f" "$(soxi -D "$f")" "$(stat -c %s "$f")"
done
