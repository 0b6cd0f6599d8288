#!/usr/bin/env bash
# tests/bake/model_pins_test.sh BAKE PINS: the bake step copies a cached model only when it matches its pin.
set -euo pipefail
bake=$1 pins=$2
source=$(ls -td "${XDG_CACHE_HOME:-$HOME/.cache}"/trellisplay/pose-* | head -1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cache="$work/trellisplay/$(basename "$source")"
mkdir -p "$cache"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cp "$source/pose_landmark_lite.tflite" "$cache/"
XDG_CACHE_HOME=$work "$bake" model pose pose_landmark_lite.tflite "$pins" "$work/whole/pose_landmark_lite.bytes" ||
    fail "a sound model was refused"
cmp -s "$source/pose_landmark_lite.tflite" "$work/whole/pose_landmark_lite.bytes" || fail "a sound model was not copied"

truncate --size=-4096 "$cache/pose_landmark_lite.tflite"
if XDG_CACHE_HOME=$work "$bake" model pose pose_landmark_lite.tflite "$pins" "$work/cut/pose_landmark_lite.bytes" 2>"$work/said"; then
    fail "a model cut short was copied"
fi
grep -q "is damaged: it does not match its SHA-256" "$work/said" || fail "the error does not say why: $(cat "$work/said")"
[ ! -e "$work/cut/pose_landmark_lite.bytes" ] || fail "a model cut short was left in the data folder"
echo "passed"
