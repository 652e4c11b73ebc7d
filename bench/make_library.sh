#!/bin/sh
# The folder the library benchmarks read: COUNT designs (default 10,000) in folders of 100,
# made afresh and never committed. They are the corpus's designs (every format the program
# reads) and dense fills of 1,000 to 100,000 stitches that make_fill writes in DST, PES, JEF,
# EXP, VP3 and XXX, copied round until there are COUNT, each under a name of its own.
# Usage: bench/make_library.sh BUILD_DIR OUT_DIR [COUNT] [CORPUS_DIR]
set -eu
build=${1:?usage: make_library.sh BUILD_DIR OUT_DIR [COUNT] [CORPUS_DIR]}
out=${2:?usage: make_library.sh BUILD_DIR OUT_DIR [COUNT] [CORPUS_DIR]}
count=${3:-10000}
corpus=${4:-$(dirname "$0")/../../shared/corpus}
rm -rf "$out"
mkdir -p "$out/.bases"
bases="$out/.bases"

# Forty fills, their sizes spread evenly from 1,000 to 100,000 entries.
i=0
for format in dst pes jef exp vp3 xxx dst pes jef exp vp3 xxx dst pes jef exp vp3 xxx dst pes \
              jef exp vp3 xxx dst pes jef exp vp3 xxx dst pes jef exp vp3 xxx dst pes jef exp; do
    entries=$((1000 + 99000 * i / 39))
    "$build/bench/make_fill" "$entries" "$bases/fill$i.$format" >/dev/null 2>&1
    i=$((i + 1))
done
if [ -d "$corpus" ]; then
    for folder in dst exp hus jef pcs pes sew vip vp3 xxx; do
        [ -d "$corpus/$folder" ] && cp "$corpus/$folder"/* "$bases/"
    done
fi

n=0
while [ "$n" -lt "$count" ]; do
    for base in "$bases"/*; do
        [ "$n" -lt "$count" ] || break
        folder="$out/$(printf 'folder%03d' $((n / 100)))"
        [ -d "$folder" ] || mkdir "$folder"
        name=$(basename "$base")
        cp "$base" "$folder/$(printf 'd%05d' "$n")-$name"
        n=$((n + 1))
    done
done
rm -rf "$bases"
echo "$count designs in $out ($(du -sh "$out" | cut -f1))"
