#!/usr/bin/env bash
# Usage: run.sh COMPILER INCLUDE_DIR PROGRAM...
# Each program must not compile, warnings counting as errors; with
# ZELTO_CONTROL defined (the same program with the refused lines written as
# they are allowed) it must compile, which shows that the refusal is what
# fails.
set -u
compiler=$1
include=$2
shift 2
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -DZELTO_CHECKED "-I$include")
status=0
for program in "$@"; do
  if ! control=$("$compiler" "${flags[@]}" -DZELTO_CONTROL "$program" 2>&1); then
    printf 'FAIL %s: its control does not compile:\n%s\n' "$program" "$control"
    status=1
  elif refusal=$("$compiler" "${flags[@]}" "$program" 2>&1); then
    printf 'FAIL %s compiles\n' "$program"
    status=1
  else
    printf 'ok   %s: %s\n' "$program" "$(printf '%s\n' "$refusal" | grep -m1 -E 'error' || true)"
  fi
done
exit "$status"
