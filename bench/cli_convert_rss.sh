#!/bin/sh
# Peak resident memory of `threadmill-cli convert` from a 1,000,000-record DST to DST,
# with two floors measured in the same run: the program doing nothing (--help: binary and
# shared libraries) and a plain copy of the file. The design record itself needs
# 1,000,000 entries x sizeof(StitchEntry) = 56 MB. Then the same design as CSV (about
# 80 MB of text, read as a stream) converted to DST, against the DST -> DST case
# (target: at most 1.10 times its peak).
# Usage: bench/cli_convert_rss.sh PATH/TO/threadmill-cli [RECORDS]
set -eu
cli=${1:?usage: cli_convert_rss.sh PATH/TO/threadmill-cli [RECORDS]}
records=${2:-1000000}
work=$(mktemp -d /tmp/threadmill-rss-XXXXXX)
trap 'rm -rf "$work"' EXIT

# 512-byte header, then stitch records +40 and -40 units in x (a zigzag), then the end mark.
{
    printf 'LA:%-16s\rST:%7d\rCO:%3d\r+X:%5d\r-X:%5d\r+Y:%5d\r-Y:%5d\r' bench "$records" 0 40 0 0 0
    printf 'AX:+%5d\rAY:+%5d\rMX:+%5d\rMY:+%5d\rPD:%6s\r\032' 0 0 0 0 '******'
} >"$work/header"
head_size=$(wc -c <"$work/header")
{ cat "$work/header"; head -c $((512 - head_size)) /dev/zero | tr '\0' ' '; } >"$work/big.dst"
printf '\005\005\003\012\012\003' >"$work/pair"
while [ "$(wc -c <"$work/pair")" -lt $((records * 3)) ]; do
    cat "$work/pair" "$work/pair" >"$work/pair2" && mv "$work/pair2" "$work/pair"
done
head -c $((records * 3)) "$work/pair" >>"$work/big.dst"
printf '\032' >>"$work/big.dst"

measure() {  # label, command...
    label=$1
    shift
    /usr/bin/time -f '%M %e' -o "$work/time" "$@" >/dev/null 2>"$work/err" ||
        { cat "$work/err" >&2; exit 1; }
    set -- $(cat "$work/time")
    peak=$1
    printf '%-28s peak RSS %7.1f MB   elapsed %5.2f s\n' "$label" "$(echo "$1 / 1024" | bc -l)" "$2"
}

echo "records: $records ($(wc -c <"$work/big.dst") bytes), nproc: $(nproc)"
measure "floor: cli --help" "$cli" --help
measure "floor: cp of the file" cp "$work/big.dst" "$work/copy.dst"
measure "convert DST -> DST" "$cli" convert "$work/big.dst" "$work/out.dst"
dst_to_dst=$peak
measure "convert DST -> CSV" "$cli" convert "$work/big.dst" "$work/out.csv"
measure "convert CSV -> DST" "$cli" convert "$work/out.csv" "$work/from-csv.dst"
printf 'CSV -> DST peak over DST -> DST peak: %.3f (CSV %s bytes)\n' \
    "$(echo "$peak / $dst_to_dst" | bc -l)" "$(wc -c <"$work/out.csv")"
