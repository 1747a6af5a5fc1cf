#!/bin/sh
# Solves the integer programs `gaps_sweep -l DIR` wrote, one for each week the
# reduction left with gaps: each optimum is a lower bound on the gaps of every
# week that keeps the rules and working days of that week. Prints, per week, the
# gaps left and the bound ("≥B" when the solver's time ran out: B is then only
# its best proven bound); then per size, mode, tasks and bans: the weeks, those
# proven to need a gap, those proven to need more than 6, those whose gaps meet
# their bound. Needs an ILP solver: cbc (Debian: coinor-cbc).
#
# usage: bench/gaps_bound.sh DIR [SECONDS]   (SECONDS per program, default 60)
set -eu
dir=$1
limit=${2:-60}
for f in "$dir"/*.lp; do
  name=$(basename "$f" .lp)
  out=$(cbc "$f" sec "$limit" solve 2>&1 || true)
  value=$(printf '%s\n' "$out" | sed -n 's/^Objective value: *\([0-9.]*\).*/\1/p' | head -1)
  bound=$(printf '%s\n' "$out" | sed -n 's/^Lower bound: *\([0-9.-]*\).*/\1/p' | head -1)
  case "$out" in
    *"Optimal solution found"*) echo "$name $(printf '%.0f' "$value")" ;;
    *) echo "$name >=$(awk -v b="${bound:-0}" 'BEGIN { b = int(b + 0.999); print b < 0 ? 0 : b }')" ;;
  esac
done | awk '
  { n = split($1, k, "-"); row = k[1] " " k[2] " " k[3] " bans " k[4]; gaps = substr(k[6], 2)
    b = $2; exact = b !~ />=/; sub(/>=/, "", b)
    printf "%s gaps %d bound %s%d\n", $1, gaps, exact ? "" : ">=", b
    weeks[row]++; need[row] += b >= 1; over6[row] += b > 6; met[row] += exact && gaps == b }
  END { for (r in weeks)
          printf "%s: %d weeks with gaps; proven to need a gap %d, more than 6 %d; at the bound %d\n",
                 r, weeks[r], need[r], over6[r], met[r] }'
