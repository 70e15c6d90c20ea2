#!/bin/bash
# Runs the end-to-end suites of a Windows build tree several times in a row
# and counts the failures of each test: the GoogleTest tests inside every
# ctest suite, and a suite that ended without a verdict for a test (crash,
# time-out) under its ctest name. Prints a table at the end.
#
#   repeat-e2e.sh [-n RUNS] [-R REGEX] [-B BUILD_DIR] [-o LOG_DIR]
#
#   -n RUNS       how many runs (default 10)
#   -R REGEX      ctest's -R, which suites (default e2e)
#   -B BUILD_DIR  the Windows build tree (default build/win of this checkout)
#   -o LOG_DIR    where each run's ctest output goes (default
#                 BUILD_DIR/e2e-repeat); run-<k>.log, and summary.txt
#
# The suites share the build tree's Wine prefix, so two runs on one tree at
# once would end each other's Wine server: this refuses to start while
# another ctest works in the tree (tests/wine-bench/wine-bench.sh also waits for
# the prefix, so a ctest started later is served after the running suite).
#
# Exit status: 0 when every run passed, 1 when a run failed, 2 on misuse.
set -u

root="$(cd "$(dirname "$0")/../.." && pwd)"
runs=10
regex=e2e
build="$root/build/win"
logs=""
while getopts "n:R:B:o:h" option; do
  case "$option" in
    n) runs="$OPTARG" ;;
    R) regex="$OPTARG" ;;
    B) build="$OPTARG" ;;
    o) logs="$OPTARG" ;;
    *) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
case "$runs" in ''|*[!0-9]*|0) echo "repeat-e2e: -n wants a count of runs" >&2; exit 2 ;; esac
[ -f "$build/CTestTestfile.cmake" ] || { echo "repeat-e2e: $build is no build tree (scripts/build.sh win)" >&2; exit 2; }
build="$(cd "$build" && pwd)"
logs="${logs:-$build/e2e-repeat}"
mkdir -p "$logs" || exit 2

# One repeat per tree at a time; and none while another ctest runs there.
exec 8>"$build/.e2e-repeat.lock"
flock -n 8 || { echo "repeat-e2e: another repeat-e2e runs on $build" >&2; exit 2; }
for proc in /proc/[0-9]*; do
  [ "$(cat "$proc/comm" 2>/dev/null)" = ctest ] || continue
  if [ "$(readlink "$proc/cwd" 2>/dev/null)" = "$build" ] ||
     tr '\0' ' ' <"$proc/cmdline" 2>/dev/null | grep -qF -- "$build"; then
    echo "repeat-e2e: ctest (process ${proc#/proc/}) already runs in $build; try again when it ends" >&2
    exit 2
  fi
done

declare -A seen failed
order=()
count_test() {  # name, failed (0/1)
  if [ -z "${seen[$1]+x}" ]; then order+=("$1"); seen[$1]=0; failed[$1]=0; fi
  seen[$1]=$((seen[$1] + 1))
  failed[$1]=$((failed[$1] + $2))
}

passed_runs=0
streak=0
best_streak=0
for ((run = 1; run <= runs; ++run)); do
  log="$logs/run-$run.log"
  started=$(date +%s)
  # (The lock stays with this script: a program that the run leaves behind
  # when it is stopped, an Xvfb, would otherwise hold it.)
  (cd "$build" && ctest -R "$regex" -V --timeout 900) >"$log" 2>&1 8>&-
  status=$?
  took=$(($(date +%s) - started))
  # ctest -V puts "<test number>: " before each line of a test's output.
  declare -A verdict=() suite_of_number=()
  while IFS= read -r line; do
    if [[ $line =~ ^\ *[0-9]+/[0-9]+\ Test\ +#([0-9]+):\ ([^ ]+)\ \.+\ *(.*)$ ]]; then
      suite_of_number[${BASH_REMATCH[1]}]="${BASH_REMATCH[2]}|${BASH_REMATCH[3]}"
    elif [[ $line =~ ^([0-9]+):\ \[\ +(OK|FAILED)\ +\]\ ([A-Za-z0-9_/.]+)\ \( ]]; then
      name="${BASH_REMATCH[3]}"
      [ "${BASH_REMATCH[2]}" = OK ] && verdict[$name]=0 || verdict[$name]=1
    elif [[ $line =~ ^([0-9]+):\ \[\ RUN\ +\]\ ([A-Za-z0-9_/.]+)$ ]]; then
      # A test that started and never ended counts as failed.
      verdict[${BASH_REMATCH[2]}]=${verdict[${BASH_REMATCH[2]}]:-1}
    fi
  done <"$log"
  for name in "${!verdict[@]}"; do count_test "$name" "${verdict[$name]}"; done
  # A suite that failed with no failed test in its output (a crash, a
  # time-out, a set-up that failed) counts under its ctest name.
  for number in "${!suite_of_number[@]}"; do
    IFS='|' read -r suite result <<<"${suite_of_number[$number]}"
    if [[ $result == Passed* ]]; then
      continue
    elif ! grep -qE "^$number: \[  FAILED  \] [A-Za-z0-9_/.]+ \(" "$log"; then
      count_test "$suite (${result%% *})" 1
    fi
  done
  unset verdict suite_of_number
  if [ "$status" = 0 ]; then
    passed_runs=$((passed_runs + 1))
    streak=$((streak + 1))
  else
    streak=0
  fi
  [ "$streak" -gt "$best_streak" ] && best_streak=$streak
  echo "repeat-e2e: run $run of $runs: $([ "$status" = 0 ] && echo passed || echo FAILED) in ${took}s ($log)"
done

{
  echo
  echo "$passed_runs of $runs runs passed (ctest -R '$regex'); longest series of passing runs: $best_streak"
  printf '%-70s %6s %8s\n' "test" "runs" "failures"
  total=0
  for name in "${order[@]}"; do
    total=$((total + failed[$name]))
    [ "${failed[$name]}" -gt 0 ] && printf '%-70s %6d %8d\n' "$name" "${seen[$name]}" "${failed[$name]}"
  done
  echo "${#order[@]} tests seen, $total failures; tests without a failure are not listed"
} | tee "$logs/summary.txt"
[ "$passed_runs" = "$runs" ]
