#!/usr/bin/env bash
# The shell completions offer every option `murivista --help` names, and
# complete the argument of --home with directories and that of --set with
# files. Usage: completions-test.sh MURIVISTA COMPLETIONS_DIR
set -uo pipefail
program=$1
dir=$(cd "$2" && pwd)
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/my dir" "$work/more"
touch "$work/mine.png"

help=$("$program" --help) || fail "murivista --help failed"
mapfile -t documented < <(grep -oE -- '(^|[][ |,])--?[a-z][a-z-]*' <<< "$help" \
  | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[ "${#documented[@]}" -ge 5 ] || fail "too few options read from --help: ${documented[*]}"

# expect_lines WHAT EXPECTED ACTUAL: every line of EXPECTED is in ACTUAL.
expect_lines() {
  local line
  while IFS= read -r line; do
    grep -qxF -- "$line" <<< "$3" || fail "$1: '$line' missing from: $(tr '\n' ' ' <<< "$3")"
  done <<< "$2"
}
expect_absent() {
  ! grep -qxF -- "$2" <<< "$3" || fail "$1: '$2' offered"
}
documented_lines=$(printf '%s\n' "${documented[@]}")

# bash: the function the script registers, given the words typed so far.
complete_bash() {
  bash --norc --noprofile -c '
    source "$0" || exit 1
    complete -p murivista > /dev/null || exit 1
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _murivista
    printf "%s\n" "${COMPREPLY[@]}"' "$dir/murivista.bash" "$@"
}
expect_lines "bash, options" "$documented_lines" "$(complete_bash murivista -)"
expect_lines "bash, --ch" "--change" "$(complete_bash murivista --ch)"
expect_absent "bash, --ch" "--quit" "$(complete_bash murivista --ch)"
for words in "--home $work/m" "--home = $work/m"; do
  read -ra typed <<< "$words"
  offered=$(complete_bash murivista "${typed[@]:0:${#typed[@]}-1}" "$work/m")
  expect_lines "bash, $words" "$work/my dir"$'\n'"$work/more" "$offered"
  expect_absent "bash, $words" "$work/mine.png" "$offered"
done
expect_lines "bash, --set" "$work/mine.png" "$(complete_bash murivista --set "$work/mi")"

if command -v fish > /dev/null; then
  complete_fish() {
    fish --no-config -c "source '$dir/murivista.fish'; complete -C '$1'" | cut -f1
  }
  expect_lines "fish, options" "$(grep -- '^--' <<< "$documented_lines")" \
    "$(complete_fish 'murivista --')"
  offered=$(complete_fish "murivista --home $work/m")
  expect_lines "fish, --home" "$work/my dir/"$'\n'"$work/more/" "$offered"
  expect_absent "fish, --home" "$work/mine.png" "$offered"
  expect_lines "fish, --set" "$work/mine.png" "$(complete_fish "murivista --set $work/mi")"
else
  echo "fish is not installed: its completion is not tried"
fi

if command -v zsh > /dev/null; then
  # An interactive zsh on a pseudo-terminal, given the words and two Tabs;
  # what it shows up to a marker the shell computes, so that its echo of
  # the typed command cannot match.
  cat > "$work/complete.zsh" << 'ZSH'
zmodload zsh/zpty
zpty z 'zsh -f -i'
zpty -w z "fpath=($1 \$fpath); autoload -Uz compinit; compinit -u -D; PS1=\$'\\x50ROMPT> '; print READY-\$((6 * 7))"
zpty -r -m z screen '*READY-42*PROMPT> *' || exit 3
zpty -w -n z "$2"$'\t\t\x15'
zpty -w z 'print END-$((6 * 7))'
zpty -r -m z screen '*END-42*' || exit 3
print -r -- "$screen"
zpty -d z
ZSH
  complete_zsh() {
    (cd "$work" && timeout 60 zsh -f "$work/complete.zsh" "$dir" "$1") \
      || fail "zsh did not complete '$1'"
  }
  offered=$(complete_zsh 'murivista --')
  for option in "${documented[@]}"; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<< "$offered" || fail "zsh, options: $option missing"
  done
  grep -qF -- "--home $work/more" <<< "$(complete_zsh "murivista --home $work/mo")" \
    || fail "zsh, --home: no directory completed"
  ! grep -qF -- "mine.png" <<< "$(complete_zsh "murivista --home $work/mi")" \
    || fail "zsh, --home: a file offered"
  grep -qF -- "--set $work/mine.png" <<< "$(complete_zsh "murivista --set $work/mi")" \
    || fail "zsh, --set: no file completed"
else
  echo "zsh is not installed: its completion is not tried"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "the completions offer: ${documented[*]}"
