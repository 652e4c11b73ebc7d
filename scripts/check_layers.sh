#!/usr/bin/env bash
# The layer check: every #include in src/ names a file of its own folder or of a folder below
# it in docs/architecture.md's layer list (the first code block under "## Layers": a folder at
# the start of each line, the top first), and no folders include each other round a cycle.
# Prints each include that runs upward, each folder the list lacks and each cycle; fails on any.
# usage: bash scripts/check_layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

layers="$(awk '/^## Layers/ { section = 1 }
  section && /^```/ { if (block) exit; block = 1; next }
  block && /^[a-z]/ { print $1 }' docs/architecture.md)"
if [ -z "$layers" ]; then
  echo "check_layers.sh: no layer list under \"## Layers\" in docs/architecture.md" >&2
  exit 1
fi

grep -rn --include='*.cpp' --include='*.h' '^#include "' src | awk -v layers="$layers" '
  BEGIN {
    n = split(layers, names, "\n")
    for (i = 1; i <= n; ++i) rank[names[i]] = i  # 1 is the top
    failed = 0
  }
  # The layer a path below src/ belongs to: the longest listed folder that holds it.
  function layer_of(path,    dir, best, i) {
    dir = path
    sub(/\/[^\/]*$/, "", dir)
    if (dir == path) return ""
    best = ""
    for (i = 1; i <= n; ++i)
      if ((dir == names[i] || index(dir, names[i] "/") == 1) && length(names[i]) > length(best))
        best = names[i]
    return best
  }
  function complain(text) { print text > "/dev/stderr"; failed = 1 }
  {
    split($0, part, ":")
    file = part[1]; line = part[2]
    included = $0
    sub(/^[^"]*"/, "", included); sub(/".*$/, "", included)
    from = layer_of(substr(file, 5))
    to = layer_of(included)
    if (from == "") { complain(file ": its folder is not in the layer list"); next }
    if (to == "") { complain(file ":" line ": includes \"" included "\", in no listed folder"); next }
    if (to == from) next
    if (rank[to] < rank[from])
      complain(file ":" line ": " from " includes " included ", a layer above it")
    if (!((from, to) in edge)) { edge[from, to] = 1; out[from] = out[from] " " to }
  }
  # Depth-first over the folders: reaching a folder still on the path closes a cycle.
  function visit(f, path,    count, next_folders, j, g) {
    state[f] = 1
    count = split(out[f], next_folders, " ")
    for (j = 1; j <= count; ++j) {
      g = next_folders[j]
      if (state[g] == 1) {
        cycle = " -> " path " -> "
        complain("folder cycle: " substr(cycle, index(cycle, " -> " g " -> ") + 4) g)
      }
      else if (state[g] == 0) visit(g, path " -> " g)
    }
    state[f] = 2
  }
  END {
    for (i = 1; i <= n; ++i) if (state[names[i]] == 0) visit(names[i], names[i])
    exit failed
  }'
echo "check_layers.sh: every include runs down the layer list"
