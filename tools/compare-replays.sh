#!/usr/bin/env bash
# Whether a change keeps every stored run as it was, and how fast each plays:
#   tools/compare-replays.sh BEFORE_TOOL AFTER_TOOL [GAME_DIR]
# makes every stored pilot script (tests/maps/pilot/*.txt) into a replay with its home
# once, with BEFORE_TOOL (keep a copy of build/tarkoven-tool and build/tarkoven-tool-full
# from before the change), plays each with both tools' `replay` verb on the same game
# tree (default build/game; copy it too when the change alters the data) and reports any
# run whose output differs. With TIMES=N it then plays every run N more times with each
# tool, alternately, and prints each tool's median replay frames per second of CPU time
# over 60 and the ratio.
set -uo pipefail
[ $# -ge 2 ] || { sed -n '2,10p' "$0"; exit 2; }
before=$(realpath "$1") after=$(realpath "$2")
cd "$(dirname "$0")/.."
game=$(realpath "${3:-build/game}")
work=$(mktemp -d /tmp/compare-replays-XXXXXX)
trap 'rm -rf "$work"' EXIT
jobs=${JOBS:-6}

ls tests/maps/pilot/*.txt | xargs -P "$jobs" -I{} sh -c \
  'n=$(basename {} .txt); "$0" pilot {} --out "$1/$n.replay" --home "$1/$n.home" --game "$2" > /dev/null 2>&1 ||
   echo "$n: the pilot run could not be made"' "$before" "$work" "$game"

different=0
for r in "$work"/*.replay; do
  n=$(basename "$r" .replay)
  for t in before after; do
    tool=$before; [ $t = after ] && tool=$after
    ( cd "$work" && "$tool" replay "$n.replay" --home "$n.home" --game "$game" > "$n.$t" 2>&1; echo "exit $?" >> "$n.$t" )
  done
  if ! cmp -s "$work/$n.before" "$work/$n.after"; then
    echo "$n: the replay output differs"
    diff "$work/$n.before" "$work/$n.after" | head -5
    different=1
  fi
done
[ $different = 0 ] && echo "every stored run plays the same ($(ls "$work"/*.replay | wc -l) runs)"

if [ "${TIMES:-0}" -gt 0 ]; then
  python3 - "$before" "$after" "$work" "$game" "$TIMES" <<'EOF'
import os, resource, statistics, subprocess, sys
before, after, work, game, times = sys.argv[1:6]
tools = {"before": before, "after": after}
print(f"{'run':14s} {'before':>8s} {'after':>8s} {'ratio':>6s}")
for r in sorted(f[:-7] for f in os.listdir(work) if f.endswith(".replay")):
    rates = {k: [] for k in tools}
    for _ in range(int(times)):
        for k, tool in tools.items():
            t0 = resource.getrusage(resource.RUSAGE_CHILDREN)
            out = subprocess.run([tool, "replay", f"{r}.replay", "--home", f"{r}.home", "--game", game],
                                 cwd=work, capture_output=True, text=True).stdout
            t1 = resource.getrusage(resource.RUSAGE_CHILDREN)
            cpu = t1.ru_utime - t0.ru_utime + t1.ru_stime - t0.ru_stime
            frames = int(out.splitlines()[0].split(": ")[1].split()[0])
            rates[k].append(frames / cpu / 60)
    b, a = statistics.median(rates["before"]), statistics.median(rates["after"])
    print(f"{r:14s} {b:7.0f}x {a:7.0f}x {a / b:6.2f}")
EOF
fi
exit $different
