#!/usr/bin/env bash
# Runs zelto-expand (the binary given as $1) on the samples, from a file and
# from standard input, and checks what it prints and the exit code of each
# outcome: 0 generated code, 1 located messages, 2 a stop, 64 bad usage. $2 is
# the same tool built on entries that always stop.
set -uo pipefail
expand=$1
stopping=$2
samples=$(dirname "$0")/../samples
failures=0

# check NAME WANT_CODE WANT_STDOUT WANT_STDERR_LINE COMMAND...: the exit code,
# the exact standard output, and a line standard error must hold (empty:
# none at all).
check() {
  local name=$1 want_code=$2 want_out=$3 want_err=$4
  shift 4
  local out err code
  out=$("$@" 2>/tmp/zelto-expand-test.$$) ; code=$?
  err=$(cat /tmp/zelto-expand-test.$$); rm -f /tmp/zelto-expand-test.$$
  local ok=1
  [ "$code" = "$want_code" ] || ok=0
  [ "$out" = "$want_out" ] || ok=0
  if [ -z "$want_err" ]; then [ -z "$err" ] || ok=0; else grep -qxF -- "$want_err" <<<"$err" || ok=0; fi
  if [ $ok = 0 ]; then
    failures=$((failures + 1))
    printf 'FAIL %s: exit %s (want %s)\n--- stdout\n%s\n--- want\n%s\n--- stderr\n%s\n' \
      "$name" "$code" "$want_code" "$out" "$want_out" "$err"
  fi
}

usage='usage: zelto-expand serialize|deserialize FILE   (FILE `-` reads standard input)'

# The generated code is one line of tokens; its head and the impl are enough
# to tell that the derive ran on the whole item.
out=$("$expand" serialize "$samples/point.rs"); code=$?
for piece in '# [doc (hidden)]' 'impl < T > _zelto :: Serialize for Point < T > where T : _zelto :: Serialize' \
             '"xPos"' 'Option :: is_none (& self . label)'; do
  if [ "$code" != 0 ] || ! grep -qF -- "$piece" <<<"$out"; then
    failures=$((failures + 1)); printf 'FAIL point.rs: exit %s, no `%s` in\n%s\n' "$code" "$piece" "$out"
  fi
done

check "errors.rs" 1 "error: 4:9-4:9: unknown zelto container attribute \`bogus\`
error: 3:1-8:1: Zelto does not support derive for unions" "" "$expand" serialize "$samples/errors.rs"
check "errors.rs, deserialize, from standard input" 1 "error: 4:9-4:9: unknown zelto container attribute \`bogus\`
error: 3:1-8:1: Zelto does not support derive for unions" "" sh -c '"$0" deserialize - < "$1"' "$expand" "$samples/errors.rs"
check "a lexer error" 1 'error: 2:6-2:6: unterminated double quote string' "" \
  sh -c 'printf "struct S {\n  a: \"open }" | "$0" serialize -' "$expand"
check "no definition" 1 'error: 1:1-1:1: expected `struct`, `enum` or `union`' "" \
  sh -c 'printf "fn f() {}" | "$0" serialize -' "$expand"

check "a stop" 2 'stop: internal error: entered unreachable code: stopped in Serialize' "" \
  "$stopping" serialize "$samples/point.rs"
check "a stop, from standard input" 2 'stop: forgot to check for errors' "" \
  sh -c '"$0" deserialize - < "$1"' "$stopping" "$samples/point.rs"

check "no arguments" 64 "" "$usage" "$expand"
check "too many arguments" 64 "" "$usage" "$expand" serialize - -
check "unknown derive" 64 "" 'zelto-expand: unknown derive' "$expand" Serialize "$samples/point.rs"
check "missing file" 64 "" 'zelto-expand: cannot read the input file' "$expand" serialize "$samples/none.rs"
check "a directory" 64 "" 'zelto-expand: cannot read the input file' "$expand" deserialize "$samples"

[ $failures = 0 ] || { echo "$failures failed"; exit 1; }
