#!/usr/bin/env bash
# Installs the game into a temporary prefix, moves the prefix, and plays a headless game with the moved
# binary: it must find its food, font and licences relative to itself, and carry no path of the machine
# that built it. Then the binary alone, away from its data: a clear error, unless TOTTERTOP_SHARE_DIR
# points at the data.
#   relocate_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$work/first" --strip >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
mv "$work/first" "$work/moved"
prefix=$work/moved
# The metainfo file is named after the id it holds (TT_APP_ID of the build).
app_id=$(sed -n 's/^TT_APP_ID:STRING=//p' "$build/CMakeCache.txt")
for f in bin/tottertop share/tottertop/assets/foods.json share/tottertop/assets/food_atlas.png \
         share/tottertop/fonts/Comfortaa-Bold.ttf share/tottertop/licenses/Comfortaa.txt \
         share/tottertop/licenses/NotoColorEmoji.txt share/tottertop/licenses/FluidR3Mono.txt \
         share/tottertop/assets/sounds/music.ogg share/tottertop/assets/tottertop.png \
         share/applications/tottertop.desktop "share/metainfo/$app_id.metainfo.xml" \
         share/icons/hicolor/{48x48,64x64,128x128,256x256,512x512}/apps/tottertop.png share/doc/tottertop/copyright \
         share/doc/tottertop/changelog.gz share/man/man6/tottertop.6.gz; do
  [[ -s "$prefix/$f" ]] || fail "the install lacks $f"
done

# What a Debian package must carry: a changelog of this version, a manual page that reads, and the
# copyright of every work shipped.
version=$("$prefix/bin/tottertop" --version 2>/dev/null | awk '{print $2}')
zcat "$prefix/share/doc/tottertop/changelog.gz" 2>/dev/null | head -1 | grep -q "^tottertop ($version) " ||
  fail "the changelog does not begin with version $version"
zcat "$prefix/share/man/man6/tottertop.6.gz" 2>/dev/null | grep -q '^\.TH TOTTERTOP 6 .*tottertop '"$version" ||
  fail "the manual page is not one of section 6 for version $version"
# The copyright file is machine-readable as a whole: the format's header, then a Files stanza for
# each work shipped, and every licence named there written out in a License stanza.
copyright=$prefix/share/doc/tottertop/copyright
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file does not start with the format's header"
for shipped in "Noto Color Emoji" "Comfortaa" "FluidR3"; do
  grep -q "$shipped" "$copyright" || fail "the copyright file leaves out $shipped"
done
for licence in OFL-1.1 Expat; do
  grep -q "^License: $licence\$" "$copyright" || fail "the copyright file names $licence without its text"
done
[[ -n "$app_id" ]] && grep -q "<id>$app_id</id>" "$prefix/share/metainfo/$app_id.metainfo.xml" 2>/dev/null ||
  fail "the metainfo file does not hold the id '$app_id' it is named after"
# Each icon is as large as the folder it is in says.
for side in 48 64 128 256 512; do
  file "$prefix/share/icons/hicolor/${side}x${side}/apps/tottertop.png" | grep -q "$side x $side" ||
    fail "the ${side}x${side} icon is not $side pixels square"
done

# Plays a short headless game with the bot; the trace says whether food came, the screenshot needs the font.
play() {  # play NAME BINARY [ENV...]
  local name=$1 binary=$2
  shift 2
  env "$@" ASAN_OPTIONS=detect_leaks=0 "$binary" --headless --scene 1 --mode short --autoplay --seconds 8 \
      --data-dir "$work/data-$name" --trace "$work/$name.jsonl" --screenshot "$work/$name.png" --at 7 \
      >"$work/$name.out" 2>"$work/$name.err"
}

play moved "$prefix/bin/tottertop"
status=$?
[[ $status -eq 0 ]] || fail "the moved binary exited with $status: $(head -3 "$work/moved.err")"
grep -q '"InputControl.OnShoot"' "$work/moved.jsonl" || fail "the moved binary threw no food"
[[ -s "$work/moved.png" ]] || fail "the moved binary drew no screenshot"
[[ ! -s "$work/moved.err" ]] || fail "the moved binary complained: $(head -3 "$work/moved.err")"

mkdir "$work/lone"
cp "$prefix/bin/tottertop" "$work/lone/"
play lone "$work/lone/tottertop"
status=$?
[[ $status -ne 0 ]] || fail "without its data the binary claims success"
grep -q "$work/lone/../share/tottertop/.*TOTTERTOP_SHARE_DIR" "$work/lone.err" ||
  fail "without its data the binary does not say where it looked and what to set: $(head -3 "$work/lone.err")"
play pointed "$work/lone/tottertop" TOTTERTOP_SHARE_DIR="$prefix/share/tottertop"
grep -q '"InputControl.OnShoot"' "$work/pointed.jsonl" || fail "TOTTERTOP_SHARE_DIR does not lead to the data"
[[ ! -s "$work/pointed.err" ]] || fail "with TOTTERTOP_SHARE_DIR the binary complained: $(head -3 "$work/pointed.err")"

for path in "$(realpath "$source")" "$(realpath "$build")"; do
  if strings "$prefix/bin/tottertop" | grep -F -q "$path"; then
    fail "the installed binary holds the build machine's path $path: $(strings "$prefix/bin/tottertop" | grep -F -m3 "$path")"
  fi
done

[[ $failures -eq 0 ]] && echo "install, move and run: all good"
exit $((failures > 0))
