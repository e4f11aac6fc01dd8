#!/usr/bin/env bash
# kvwipe.exe under Wine, with what only the host side of the Wine prefix can
# make: a drive letter whose root is a temporary folder (a symbolic link in
# the prefix's dosdevices folder, as a subst drive is on Windows), a Recycle
# Bin on drive C: (Wine keeps none: its shell moves deleted files into the
# host's freedesktop.org trash), and file names that Windows itself never
# creates.
#   wine_host_test.sh WINE KVWIPE.EXE
# Exits 77 (skipped) when no Wine prefix is named by WINEPREFIX.
set -uo pipefail
wine=$1
kvwipe=$2
if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX/dosdevices" ]; then
  echo "WINEPREFIX names no prepared Wine prefix" >&2
  exit 77
fi
export WINEDEBUG=-all

work=$(mktemp -d)
drive=
cleanup() {
  [ -n "$drive" ] && rm -f "$WINEPREFIX/dosdevices/$drive:"
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Runs kvwipe.exe with the arguments given; sets status and err.
run() {
  "$wine" "$kvwipe" "$@" >/dev/null 2>"$work/stderr"
  status=$?
  # Wine's own notes (the volume label it cannot read) are not kvwipe's.
  err=$(grep -v '^wine: ' "$work/stderr")
}

# The Windows spelling of a path on the host (Wine's Z: drive is "/").
windows() {
  printf 'Z:%s' "${1//\//\\}"
}

# --- The root folder of a drive, however it is spelt --------------------
for letter in k l m n o p q r s t u v w x y; do
  if [ ! -e "$WINEPREFIX/dosdevices/$letter:" ]; then
    drive=$letter
    break
  fi
done
if [ -z "$drive" ]; then
  fail "no free drive letter in $WINEPREFIX/dosdevices"
else
  mkdir -p "$work/drive/sub"
  ln -s "$work/drive" "$WINEPREFIX/dosdevices/$drive:"
  D=${drive^^}
  # The last two name the folder by its host path: Wine reports it as the
  # root of the drive that it is the folder of.
  for spelling in "$D:\\" "$drive:\\.\\" "$D:/./" "$D:\\sub\\..\\" "$D:\\sub\\.." \
                  "\\\\?\\$D:\\" "$(windows "$work/drive")" "\\\\?\\$(windows "$work/drive")"; do
    echo keep >"$work/drive/keep"
    echo keep >"$work/drive/sub/keep"
    run "$spelling"
    [ "$status" = 1 ] || fail "$spelling: exit status $status, expected 1 ($err)"
    [ -f "$work/drive/keep" ] && [ -f "$work/drive/sub/keep" ] ||
      fail "$spelling: the drive's files were wiped ($err)"
  done
  # A folder on that drive is not its root: it is wiped, so the drive is
  # really reached through its letter.
  run "$D:\\sub"
  [ "$status" = 0 ] && [ ! -e "$work/drive/sub/keep" ] && [ -f "$work/drive/keep" ] ||
    fail "$D:\\sub: exit status $status, sub/keep left or keep gone ($err)"
fi

# --- kvwipe.exe --trash on the Recycle Bin of drive C: -------------------
# Drive C: of the test's own prefix: Wine enumerates the drives once, when
# its first process starts, so a drive made above is reached by its letter
# but is not among the fixed drives that --trash looks at while another test
# keeps the server running. Wine's user is S-1-5-21-0-0-0-1000; another
# user's folder stays untouched.
bin="$WINEPREFIX/drive_c/\$Recycle.Bin"
if [ -e "$bin" ]; then
  fail "--trash: $bin exists already; the test makes its own"
else
  own="$bin/S-1-5-21-0-0-0-1000"
  other="$bin/S-1-5-21-0-0-0-1001"
  mkdir -p "$own/\$RQX1A2B/inner" "$other"
  echo content >"$own/\$RK31LMN.txt"
  echo 'C:\Users\u\report.txt' >"$own/\$IK31LMN.txt"
  echo content >"$own/\$RQX1A2B/inner/plan.txt"
  echo 'C:\Users\u\plans' >"$own/\$IQX1A2B"
  printf '[.ShellClassInfo]\r\n' >"$own/desktop.ini"
  echo theirs >"$other/\$RAAAAAA.txt"
  run --trash
  [ "$status" = 0 ] || fail "--trash: exit status $status, expected 0 ($err)"
  left=$(cd "$own" && ls -A)
  [ "$left" = desktop.ini ] || fail "--trash: left in the user's folder: $left ($err)"
  [ -f "$other/\$RAAAAAA.txt" ] || fail "--trash: another user's Recycle Bin was wiped"
  rm -rf "$bin"
fi

# --- Names that Win32 paths change, and names that are no single name ---
walked="$work/parent/walked"
mkdir -p "$walked/dir." "$walked/aux"
echo precious >"$work/parent/victim.txt"
for name in "a.txt." "b.txt " CON con.txt NUL aux/x "dir./in" "com1.txt"; do
  echo data >"$walked/$name"
done
echo data >"$walked/..\\victim.txt"
echo data >"$walked/x:y"
run "$(windows "$walked")"
[ "$status" = 1 ] || fail "walked folder: exit status $status, expected 1 ($err)"
for name in "a.txt." "b.txt " CON con.txt NUL aux/x "dir./in" "com1.txt"; do
  [ -e "$walked/$name" ] && fail "walked folder: '$name' was left ($err)"
done
[ "$(cat "$work/parent/victim.txt")" = precious ] ||
  fail "walked folder: the parent's victim.txt was wiped"
for name in '..\victim.txt' 'x:y'; do
  [ -f "$walked/$name" ] || fail "walked folder: '$name' was wiped"
  grep -qF "$name: left alone: its name is not a single path component" <<<"$err" ||
    fail "walked folder: no reason for '$name' in: $err"
done

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "all cases passed"
