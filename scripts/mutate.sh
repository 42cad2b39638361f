#!/usr/bin/env bash
# Plants one deliberate fault in a scratch copy of the tree, builds the copy,
# runs the suite (or the tests that -R selects) and tells whether a test
# caught the fault.
#
#   scripts/mutate.sh [-R REGEX] FILE SED-EXPRESSION   change FILE with sed
#   scripts/mutate.sh [-R REGEX] -p PATCH              apply a patch (-p1)
#
# FILE is relative to the top of the tree, and the expression must change it.
# The copy is the working tree as it is, committed or not. It lives with its
# build in build-mutate/ (or $MUTATE_DIR) and is kept between runs, so that
# only what a change touches is built again. The format and include checks
# are left out: they would catch any untidy change for the wrong reason.
# Exit status: 0 caught, 1 not caught, 2 the change did not apply or build.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WORK="${MUTATE_DIR:-$ROOT/build-mutate}"
COPY="$WORK/tree"
BUILD="$WORK/build"
JOBS="${MUTATE_JOBS:-8}"
REGEX=""
PATCH=""

usage() {
  sed -n '5,6p' "$0" | sed 's/^# //' >&2
  exit 2
}

while getopts "R:p:h" option; do
  case "$option" in
    R) REGEX="$OPTARG" ;;
    p) PATCH="$(realpath "$OPTARG")" ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
if { [ -n "$PATCH" ] && [ $# -ne 0 ]; } || { [ -z "$PATCH" ] && [ $# -ne 2 ]; }; then
  usage
fi

# Bring the copy in line with the tree. Only files whose content differs are
# copied, so only they look newer than their build products.
mkdir -p "$COPY"
cd "$ROOT"
git ls-files --cached --others --exclude-standard | sort > "$WORK/wanted"
while IFS= read -r file; do
  [ -f "$file" ] || continue
  if ! cmp -s "$file" "$COPY/$file"; then
    mkdir -p "$COPY/$(dirname "$file")"
    cp "$file" "$COPY/$file"
  fi
done < "$WORK/wanted"
(cd "$COPY" && find . -type f | sed 's|^\./||' | sort) > "$WORK/copied"
comm -23 "$WORK/copied" "$WORK/wanted" | while IFS= read -r stale; do
  rm -f "$COPY/$stale"
done

if [ -n "$PATCH" ]; then
  if ! patch -d "$COPY" -p1 --forward --quiet < "$PATCH"; then
    echo "mutate: the patch does not apply" >&2
    exit 2
  fi
  echo "planted: $(basename "$PATCH")"
else
  FILE="$1"
  if [ ! -f "$COPY/$FILE" ]; then
    echo "mutate: no file $FILE in the tree" >&2
    exit 2
  fi
  cp "$COPY/$FILE" "$WORK/before"
  sed -i -e "$2" "$COPY/$FILE"
  if cmp -s "$WORK/before" "$COPY/$FILE"; then
    echo "mutate: the expression changes nothing in $FILE" >&2
    exit 2
  fi
  echo "planted:"
  diff -u --label "a/$FILE" --label "b/$FILE" "$WORK/before" "$COPY/$FILE" | tail -n +3 || true
fi

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$COPY" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$WORK/configure.log"
fi
if ! cmake --build "$BUILD" --parallel "$JOBS" > "$WORK/build.log" 2>&1; then
  echo "mutate: the changed tree does not build (see $WORK/build.log)" >&2
  exit 2
fi

arguments=(--test-dir "$BUILD" --parallel "$JOBS" --timeout "${MUTATE_TIMEOUT:-300}"
           -E '^(format_check|include_rules_check)$')
if [ -n "$REGEX" ]; then
  arguments+=(-R "$REGEX")
fi
if ctest "${arguments[@]}" > "$WORK/test.log" 2>&1; then
  if grep -q "No tests were found" "$WORK/test.log"; then
    echo "mutate: no test matches ${REGEX}" >&2
    exit 2
  fi
  echo "NOT CAUGHT: $(grep -E 'tests passed' "$WORK/test.log")"
  exit 1
fi
echo "CAUGHT by:"
sed -n '/The following tests FAILED/,$p' "$WORK/test.log" | grep -E '^\s+[0-9]+ - ' || true
exit 0
