#!/usr/bin/env bash
# Builds the JSON fuzz target with clang and runs it for a bounded time on the
# seed corpus. Usage: build_and_run.sh BUILD_DIR [libFuzzer options...]
# Without options: -runs=20000 -max_total_time=20.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:?usage: build_and_run.sh BUILD_DIR [libFuzzer options...]}"
shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-runs=20000 -max_total_time=20)

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if ! log="$(cmake --build "$build" -j8 2>&1)"; then
  echo "$log" >&2
  exit 1
fi

# New inputs go to a scratch folder; the seed corpus stays as it is.
work="$build/corpus"
rm -rf "$work"
mkdir -p "$work"
exec "$build/json_fuzzer" "${options[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/" "$work" "$here/corpus"
