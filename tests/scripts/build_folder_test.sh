#!/usr/bin/env bash
# tests/scripts/build_folder_test.sh BUILD: a checkout copied with its build folder builds into its own
# folder, never into the one it was copied from, and says why it configures again.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A tree as small as the script needs: presets, a project whose one target marks the folder it built in,
# and a setup that has nothing to install.
mkdir -p "$work/first/scripts"
cp "$build" "$work/first/scripts/build"
printf '#!/bin/sh\n' >"$work/first/scripts/setup"
chmod +x "$work/first/scripts/setup"
cat >"$work/first/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(copied NONE)
add_custom_target(mark ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/built-here)
CMAKE
cat >"$work/first/CMakePresets.json" <<'JSON'
{
  "version": 4,
  "configurePresets": [{ "name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build" }]
}
JSON

JOBS=1 "$work/first/scripts/build" >"$work/first.log" 2>&1 || fail "the first tree did not build: $(cat "$work/first.log")"
[ -f "$work/first/build/built-here" ] || fail "the first tree did not build in its own folder"
rm "$work/first/build/built-here"

cp -r "$work/first" "$work/copy"
JOBS=1 "$work/copy/scripts/build" >"$work/copy.log" 2>&1 || fail "the copy did not build: $(cat "$work/copy.log")"
[ ! -f "$work/first/build/built-here" ] || fail "the copy built into the tree it was copied from"
[ -f "$work/copy/build/built-here" ] || fail "the copy did not build in its own folder"
grep -q "build was made for the source tree $work/first, not for this one" "$work/copy.log" ||
    fail "the copy did not say why it configured again: $(cat "$work/copy.log")"
grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$work/copy" "$work/copy/build/CMakeCache.txt" ||
    fail "the copy's cache still names another tree"

# Built again, the copy's own folder is left as it is.
JOBS=1 "$work/copy/scripts/build" >"$work/again.log" 2>&1 || fail "the copy did not build again"
! grep -q "was made for" "$work/again.log" || fail "a folder made for its own tree was configured afresh"
echo "passed"
