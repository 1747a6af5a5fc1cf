#!/usr/bin/env bash
# The rooms and the special-room teachers over whole tasks: for each class count
# and grid mode, seeds FIRST..LAST run `new --tasks TASKS`, `special-teachers`
# (when the special-room task is among them), `rooms` at the minimum count, and on
# a copy `rooms --count` the minimum + 2, and `check`. Prints per size: runs, main
# timetables built, special-room teachers built or refused (by the refusal's
# first words), the runs `rooms` worked in (it refuses while the special-room
# teachers are missing), how many of those left no lesson without a room, the
# share of lessons given a room, of them in an idle special room, and of classes
# kept in one room all week, at the minimum count and at the minimum + 2, and
# runs whose check passed.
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

# `rooms` output as "with without classes_in_one_room classes in_special_rooms",
# or "refused". The command answers "Да" when asked to give idle special rooms.
rooms_figures() {
  printf '%s\n' "$1" | awk '
    /^rooms: .* lessons with a room, [0-9]+ without$/ {
      match($0, /, [0-9]+ lessons with a room/); w = substr($0, RSTART + 2, RLENGTH) + 0
      match($0, /[0-9]+ without$/); x = substr($0, RSTART, RLENGTH) + 0; seen = 1 }
    /^rooms: [0-9]+ of [0-9]+ classes keep one room all week$/ { a = $2; b = $4 }
    /^rooms: [0-9]+ lessons in special rooms free at the time$/ { sp = $2 }
    END { if (seen) printf "%d %d %d %d %d", w, x, a, b, sp; else printf "refused" }'
}

# One line per run: classes mode seed main teachers rooms(min) rooms(min+2) check
for C in $classes; do
  for M in $modes; do
    for ((N = first; N <= last; N++)); do
      data="$work/data"
      rm -rf "$data" "$work/plus" && mkdir -p "$data"
      main=no teachers=- rooms=- plus=- checked=fail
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
        cp -r "$data" "$work/plus"
        out=$("$cli" --data-dir "$data" rooms 2>&1) || true
        rooms=$(rooms_figures "$out")
        least=$(printf '%s\n' "$out" | sed -nE 's/^rooms: [0-9]+ rooms \(at least ([0-9]+)\).*/\1/p')
        if [ -n "$least" ]; then
          out=$("$cli" --data-dir "$work/plus" rooms --count $((least + 2)) 2>&1) || true
          plus=$(rooms_figures "$out")
        fi
      fi
      "$cli" --data-dir "$data" check > /dev/null 2>&1 && checked=pass
      printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$C" "$M" "$N" "$main" "$teachers" "$rooms" \
        "$plus" "$checked" >> "$log"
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
  if ($6 != "-" && $6 != "refused") {
    ran[key]++; split($6, r, " ")
    if (r[2] == 0) complete[key]++
    with[key] += r[1]; lessons[key] += r[1] + r[2]; one[key] += r[3]; classes[key] += r[4]
    special[key] += r[5]
  }
  if ($7 != "-" && $7 != "refused") {
    split($7, p, " ")
    pwith[key] += p[1]; plessons[key] += p[1] + p[2]; pone[key] += p[3]; pclasses[key] += p[4]
    pspecial[key] += p[5]
    if (p[2] == 0) pcomplete[key]++
  }
  if ($8 == "pass") pass[key]++
}
function share(a, b) { return b ? 100 * a / b : 0 }
END {
  printf "%-4s %-4s %5s %5s %13s %13s %9s | %-36s | %-36s | %11s\n", "C", "mode", "runs", "main",
         "teachers ok", "refused", "rooms ran", "minimum: all / room / special / 1 room",
         "minimum + 2: all / room / special / 1 room", "check pass"
  for (i = 1; i <= nk; i++) {
    key = order[i]; n = runs[key]; split(key, kk, "\t")
    printf "%-4s %-4s %5d %5d %6d (%3.0f%%) %6d (%3.0f%%) %9d | %4d %6.2f%% %6.2f%% %6.1f%%         | %4d %6.2f%% %6.2f%% %6.1f%%         | %4d (%5.1f%%)\n",
           kk[1], kk[2], n, main[key], built[key], share(built[key], n), refused[key],
           share(refused[key], n), ran[key], complete[key], share(with[key], lessons[key]),
           share(special[key], lessons[key]), share(one[key], classes[key]), pcomplete[key],
           share(pwith[key], plessons[key]), share(pspecial[key], plessons[key]),
           share(pone[key], pclasses[key]), pass[key], share(pass[key], n)
    for (reason in reasons) if (why[key, reason]) printf "     %s: %d\n", reason, why[key, reason]
  }
  print "all: runs that left no lesson without a room; room: share of lessons given a room;"
  print "special: share of lessons given an idle special room (the question answered Да);"
  print "1 room: share of classes in one room all week (a divided lesson: one of its groups)"
}' "$log"
