#!/usr/bin/env bash
# Builds a fuzz target with clang and runs it for a bounded time on its seed
# corpus. Usage: build_and_run.sh [--prebuilt] [--target json|cipher|table|tmx|layout|answer] BUILD_DIR
# [libFuzzer options...]
# --prebuilt runs what BUILD_DIR holds without building (the test build builds
# the fuzz targets in its build step).
# The target is json (json_fuzzer, seeds in corpus/) unless named; cipher is
# cipher_fuzzer with seeds in corpus_cipher/; table is table_fuzzer (table
# database and language file readers) with seeds in corpus_table/; tmx is tmx_fuzzer
# (tile-id file reader) with seeds in corpus_tmx/; layout is layout_fuzzer
# (layout documents to the widget build) with the shipped layouts of
# assets/ui/new as seeds; answer is answer_fuzzer (the server's answers to every
# handler of a logged-in session) with seeds in corpus_answer/, made from the
# sample scenario by make_answer_corpus.py. Without options: -runs=20000 -max_total_time=20.
# Runs sharing a BUILD_DIR take turns to build, with KC_FUZZ_JOBS jobs (3
# without it).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
usage="usage: build_and_run.sh [--prebuilt] [--target json|cipher|table|tmx|layout|answer] BUILD_DIR [libFuzzer options...]"
prebuilt=0
if [ "${1:-}" = "--prebuilt" ]; then
  prebuilt=1
  shift
fi
target=json
if [ "${1:-}" = "--target" ]; then
  target="${2:?$usage}"
  shift 2
fi
case "$target" in
  json) program=json_fuzzer; seeds="$here/corpus"; work_name=corpus; prefix="" ;;
  cipher) program=cipher_fuzzer; seeds="$here/corpus_cipher"; work_name=corpus-cipher; prefix="cipher-" ;;
  table) program=table_fuzzer; seeds="$here/corpus_table"; work_name=corpus-table; prefix="table-" ;;
  tmx) program=tmx_fuzzer; seeds="$here/corpus_tmx"; work_name=corpus-tmx; prefix="tmx-" ;;
  layout) program=layout_fuzzer; seeds="$here/../assets/ui/new"; work_name=corpus-layout; prefix="layout-" ;;
  answer) program=answer_fuzzer; seeds="$here/corpus_answer"; work_name=corpus-answer; prefix="answer-" ;;
  *) echo "unknown fuzz target: $target (json, cipher, table, tmx, layout or answer)" >&2; exit 2 ;;
esac
# The shipped layouts run to 9 KB and the scenario's answers to 7 KB: longer
# inputs for those two.
max_len=4096
[ "$target" != layout ] || max_len=16384
[ "$target" != answer ] || max_len=16384
# An answer's data stays in the session's stores until the next input empties
# them, so the per-input leak check would scan the whole heap after nearly
# every answer: the answer target runs without it (-detect_leaks=1 -runs=0
# checks a corpus for leaks).
# Its mutations also splice in the keys the real answers use.
extra=()
[ "$target" != answer ] || extra=(-detect_leaks=0 -dict="$here/answer.dict")
build="${1:?$usage}"
shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-runs=20000 -max_total_time=20)

if [ "$prebuilt" -eq 1 ]; then
  if [ ! -x "$build/$program" ]; then
    echo "no $build/$program: build the test build first (cmake --build --preset debug)" >&2
    exit 1
  fi
else
  mkdir -p "$build"
  {
    flock 9
    if [ ! -f "$build/build.ninja" ]; then
      cmake -S "$here" -B "$build" -G Ninja \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    if ! log="$(cmake --build "$build" -j "${KC_FUZZ_JOBS:-3}" --target "$program" 2>&1)"; then
      echo "$log" >&2
      exit 1
    fi
  } 9>"$build/.build.lock"
fi

# New inputs go to a scratch folder; the seed corpus stays as it is.
work="$build/$work_name"
rm -rf "$work"
mkdir -p "$work"
exec "$build/$program" "${extra[@]}" "${options[@]}" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/$prefix" "$work" "$seeds"
