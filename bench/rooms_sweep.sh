#!/usr/bin/env bash
# The rooms and the special-room teachers over whole tasks: for each class count
# and grid mode, seeds FIRST..LAST run `new --tasks TASKS`, `special-teachers`
# (when the special-room task is among them), `rooms` and `check`. Prints per
# size: runs, main timetables built, special-room teachers built or refused
# (by the refusal's first words), the runs `rooms` worked in (it refuses while the
# special-room teachers are missing), how many of those left no lesson without a
# room at the minimum count, and runs whose check passed.
#
# usage: bench/rooms_sweep.sh [-c "5 17 28"] [-m "6x6 5x7"] [-s FIRST] [-n LAST]
#                             [-t TASKS] [-b BUILD_DIR] [-k]   (-k keeps the per-run log)
set -euo pipefail

classes="5 17 28"
modes="6x6 5x7"
first=1
last=200
build="build"
tasks="rooms"
keep=0
while getopts "c:m:s:n:t:b:k" opt; do
  case "$opt" in
    c) classes="$OPTARG" ;;
    m) modes="$OPTARG" ;;
    s) first="$OPTARG" ;;
    n) last="$OPTARG" ;;
    t) tasks="$OPTARG" ;;
    b) build="$OPTARG" ;;
    k) keep=1 ;;
    *) exit 2 ;;
  esac
done
cli="$build/cli/korvella-cli"
[ -x "$cli" ] || { echo "no $cli: build korvella-cli first" >&2; exit 2; }

work=$(mktemp -d)
log="$work/runs.tsv"
trap '[ "$keep" = 1 ] || { rm -rf "$work"; }; [ "$keep" = 1 ] && echo "log: $log" >&2' EXIT

# One line per run: classes mode seed main teachers rooms check
for C in $classes; do
  for M in $modes; do
    for ((N = first; N <= last; N++)); do
      data="$work/data"
      rm -rf "$data" && mkdir -p "$data"
      main=no teachers=- rooms=- checked=fail
      # A failed optional calculation (say the part-timers') makes `new` exit 1 and
      # still lets the chain build the main timetable: the data file tells.
      "$cli" --data-dir "$data" new --seed "$N" --tasks "$tasks" --classes "$C" --mode "$M" \
        > /dev/null 2>&1 || true
      if "$cli" --data-dir "$data" check 2>&1 | grep -q '^main timetable: [0-9]'; then
        main=yes
        case ",$tasks," in
          *,rooms,*)
            out=$("$cli" --data-dir "$data" special-teachers --seed "$N" 2>&1) || true
            if printf '%s\n' "$out" | grep -q '^special-teachers: .* built$'; then
              teachers=built
            else
              case "$out" in
                *"не сопоставлен ни одни класс"*) teachers=refused:teacher_without_class ;;
                *"не назначен преподаватель"*) teachers=refused:class_without_teacher ;;
                *"не сопоставлено ни одного"*) teachers=refused:competence ;;
                *) teachers=refused:other ;;
              esac
            fi ;;
        esac
        out=$("$cli" --data-dir "$data" rooms 2>&1) || true
        rooms=$(printf '%s\n' "$out" | sed -nE 's/^rooms: .*, ([0-9]+) without$/\1/p')
        [ -n "$rooms" ] || rooms=refused
      fi
      "$cli" --data-dir "$data" check > /dev/null 2>&1 && checked=pass
      printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$C" "$M" "$N" "$main" "$teachers" "$rooms" "$checked" >> "$log"
    done
  done
done

awk -F'\t' '
{
  key = $1 "\t" $2; if (!(key in runs)) order[++nk] = key
  runs[key]++
  if ($4 == "yes") main[key]++
  if ($5 == "built") built[key]++
  else if ($5 ~ /^refused/) { refused[key]++; why[key, $5]++; reasons[$5] = 1 }
  if ($6 != "-" && $6 != "refused") ran[key]++
  if ($6 == "0") complete[key]++
  else if ($6 != "-" && $6 != "refused") incomplete[key]++
  if ($7 == "pass") pass[key]++
}
END {
  printf "%-4s %-4s %5s %5s %13s %13s %9s %15s %11s\n", "C", "mode", "runs", "main", "teachers ok",
         "refused", "rooms ran", "all with room", "check pass"
  for (i = 1; i <= nk; i++) {
    key = order[i]; n = runs[key]; split(key, kk, "\t")
    printf "%-4s %-4s %5d %5d %6d (%3.0f%%) %6d (%3.0f%%) %9d %6d (%4.0f%%) %4d (%5.1f%%)\n", kk[1], kk[2],
           n, main[key], built[key], 100 * built[key] / n, refused[key], 100 * refused[key] / n,
           ran[key], complete[key], ran[key] ? 100 * complete[key] / ran[key] : 0, pass[key],
           100 * pass[key] / n
    if (incomplete[key]) printf "     %d room assignments left lessons without a room\n", incomplete[key]
    for (r in reasons) if (why[key, r]) printf "     %s: %d\n", r, why[key, r]
  }
}' "$log"
