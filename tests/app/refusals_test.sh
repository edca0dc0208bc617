#!/usr/bin/env bash
# What the program cannot start with gets a clear message and a non-zero exit:  refusals_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export ASAN_OPTIONS=detect_leaks=0

refuses() {
  local message=$1 said
  shift
  if said=$(timeout 60 "$program" --data-dir "$work" "$@" 2>&1) || [[ $said != *"$message"* ]]; then
    echo "FAILED: with \"$*\" it should refuse and say \"$message\", but said: $said"
    exit 1
  fi
}

printf 'links:\n  homepage: x\n' >"$work/settings.yaml"
refuses "no display"
refuses "--frosting" --frosting
refuses "unknown scene" --scene ../settings
refuses "cannot be read" --settings "$work/missing.yaml"
refuses 'settings.yaml:2: unknown setting "homepage"' --settings "$work/settings.yaml"
