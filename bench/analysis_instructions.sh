#!/usr/bin/env bash
# Instructions of one map-rule analysis (TTesselGrid::Glue with everything it
# does around the gluing) per benchmark of AnalysisBench, counted by callgrind:
# repeatable where times are not. Usage:
#   bench/analysis_instructions.sh [build/bench/tessel_bench] [filter regex]
set -euo pipefail

bench=${1:-build/bench/tessel_bench}
filter=${2:-'^BM_(AllOnes|AllZeros|Checkerboard|Isolated|Symmetric|Dense|NineTenths|RandomHalf)'}
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
[[ -x $bench ]] || { echo "no benchmark binary at $bench" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-48s %14s\n' benchmark instructions
"$bench" --benchmark_list_tests=true --benchmark_filter="$filter" | while read -r name; do
    # One timed iteration; the analysis made before timing is not collected.
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect='*analyseOnce*' \
        "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=0 \
        --benchmark_format=csv >"$work/csv" 2>"$work/log"
    iterations=$(awk -F, -v n="\"$name\"" '$1 == n { print $2 }' "$work/csv")
    total=$(awk '/^totals:/ { print $2 }' "$work/out")
    printf '%-48s %14d\n' "$name" $((total / iterations))
done
