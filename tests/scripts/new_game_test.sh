#!/usr/bin/env bash
# tests/scripts/new_game_test.sh ROOT: new-game lays out every piece of a game in a copy of the list and the
# texts, refuses an id that is taken, and --remove leaves the tree as it found it.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mkdir -p "$work/scripts" "$work/src/app" "$work/data"
cp "$root/scripts/new-game" "$work/scripts/"
cp "$root/src/app/game_list.cmake" "$work/src/app/"
cp "$root/data/Localization.csv" "$work/data/"
cp -r "$work" "$work.before"
trap 'rm -rf "$work" "$work.before"' EXIT

"$work/scripts/new-game" tryout ball Sport >/dev/null || fail "the game was not laid out"
for piece in src/games/ball/tryout/levels.h src/games/ball/tryout/scene.cpp \
    src/games/ball/tryout/game_controller_tryout.h src/games/ball/tryout/game_controller_tryout.cpp \
    tests/bots/tryout_bot.cpp tests/games/ball/tryout/tryout_test.cpp data/svg/tiles/tryout.svg; do
    [ -s "$work/$piece" ] || fail "no $piece"
done
grep -q "class GameController_Tryout : public GameController" "$work/src/games/ball/tryout/game_controller_tryout.h" ||
    fail "the controller is not named after the game"
! grep -rq "@[A-Z]*@" "$work/src" "$work/tests" || fail "a name was left unfilled"

# The line closes the Sport block, before the gap that starts the next category.
list=$work/src/app/game_list.cmake
line=$(grep -n "^trellis_game(tryout " "$list" | cut -d: -f1)
[ -n "$line" ] || fail "no line in the list"
sed -n "$((line - 1))p" "$list" | grep -q " Sport " || fail "the line is not in its category's block"
[ -z "$(sed -n "$((line + 1))p" "$list")" ] || fail "the line is not the last of its block"
for key in tryout tryout.info tryout.help; do
    [ "$(grep -c "^\"$key\"," "$work/data/Localization.csv")" = 1 ] || fail "no one row for $key"
done

! "$work/scripts/new-game" tryout action >/dev/null 2>&1 || fail "an id already in the list was taken again"
! "$work/scripts/new-game" Try-Out action >/dev/null 2>&1 || fail "an id that is no C++ name was taken"

"$work/scripts/new-game" --remove tryout >/dev/null || fail "the game was not removed"
diff -r "$work.before" "$work" >/dev/null || fail "removing left the tree changed: $(diff -r "$work.before" "$work")"
! "$work/scripts/new-game" --remove tryout >/dev/null 2>&1 || fail "a game that is not there was removed"
echo "passed"
