#!/usr/bin/env bash
# The hostile inputs and targets of the "safe with any file" issue, each run through
# threadmill-cli with its exit status, wall time, peak memory and last line of standard
# error. Every run is capped (address space and time) so a faulty build cannot take the
# machine down; a capped run shows as "killed" or as its allocation failure.
# Device targets are made under the scratch folder (mknod needs root; skipped otherwise):
# no real device is ever written.
# Usage: bench/hostile_inputs.sh PATH/TO/threadmill-cli [MEMORY_CAP_MB]
set -u
cli=$(readlink -f "${1:?usage: hostile_inputs.sh PATH/TO/threadmill-cli [MEMORY_CAP_MB]}")
cap_mb=${2:-6144}
samples=$(cd "$(dirname "$0")/../samples" && pwd)
work=$(mktemp -d /tmp/threadmill-hostile-XXXXXX)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
cd "$work"
export QT_QPA_PLATFORM=offscreen

# ---- inputs
mkfifo fifo.dst
ln -s /dev/zero zero.dst
ln -s /dev/urandom u.pes
mkdir folder.dst
{
    for i in $(seq 1 10); do echo '*STITCH,100000000,0'; echo '*STITCH,-100000000,0'; done
} >long20.csv
{
    for i in $(seq 1 4); do echo '*STITCH,200000000,0'; echo '*STITCH,-200000000,0'; done
} >long8.csv
awk 'BEGIN { for (i = 0; i < 300000; i++) printf ">v_%d,1\n", i;
             print "*STITCH,0,0"; print "*STITCH,10,10" }' >vars.csv
printf '*STITCH,0,0\n*STITCH,0.000000001,0\n' >tiny.csv
make_dst() {  # records, file: a zigzag of +-4 mm in x, rising 0.1 mm a pair, after the header
    local records=$1 out=$2
    { printf 'LA:%-16s\rST:%7d\rCO:%3d\r' hostile 9999999 0; printf '\032'; } >header
    { cat header; head -c $((512 - $(wc -c <header))) /dev/zero | tr '\0' ' '; } >"$out"
    printf '\205\005\003\012\012\003' >pair
    while [ "$(wc -c <pair)" -lt $((records * 3)) ]; do cat pair pair >pair2 && mv pair2 pair; done
    head -c $((records * 3)) pair >>"$out"
    rm -f pair header
}
make_dst 50000000 big50m.dst
make_dst 1000000 big1m.dst
# 100,000 variables whose names share one slot of a 2^18-slot table under the unkeyed FNV-1a
# hash older builds used: each of 17 blocks is one of two three-letter strings that lead the
# hash's low 18 bits to the same state.
collide_csv() {  # names, file
    perl -e '
        my ($count) = @ARGV; my $mask = (1 << 18) - 1; my $prime = 1099511628211 & $mask;
        sub step { my ($h, $s) = @_; $h = (($h ^ ord($_)) * $prime) & $mask for split //, $s; $h }
        my $state = step(14695981039346656037 & $mask, "v"); my @pairs;
        for (1 .. 17) { my (%seen, $pair);
            OUTER: for my $a ("a" .. "z") { for my $b ("a" .. "z") { for my $c ("a" .. "z") {
                my $h = step($state, "$a$b$c");
                if (exists $seen{$h}) { $pair = [$seen{$h}, "$a$b$c"]; $state = $h; last OUTER }
                $seen{$h} = "$a$b$c" } } }
            push @pairs, $pair }
        for my $i (0 .. $count - 1) {
            my $name = "v"; $name .= $pairs[$_][($i >> $_) & 1] for 0 .. 16; print ">$name,1\n" }
        print "*STITCH,0,0\n*STITCH,10,10\n"' "$1" >"$2"
}
collide_csv 100000 collide100k.csv
collide_csv 131072 collide131k.csv
# A PCS of 65,535 colour changes that name colour 40 of a 16-colour table, under a path of
# 765 characters.
long_dir=$(printf 'd%.0s' $(seq 1 250))
mkdir -p "$long_dir/$long_dir/$long_dir"
long_pcs="$long_dir/$long_dir/$long_dir/colours.pcs"
perl -e 'print "\x32\x03\x10\x00", "\x10\x20\x30\x00" x 16, pack("v", 65535),
         (pack("V", 40) . "\0\0\0\0\x03") x 65535' >"$long_pcs"
cp "$long_pcs" colours.pcs
# A VIP counting RECORDS stitch records in SIZE bytes: three streams whose codes take no
# bits (a one-symbol code), each a literal or two and then runs of 257 copies.
make_vip() {  # records, size, file
    perl -e '
        my ($records, $size) = @ARGV; my @bits;
        sub put { my ($v, $n) = @_; push @bits, ($v >> $_) & 1 for reverse 0 .. $n - 1 }
        sub bytes { my $s = join "", @bits; $s .= "0" x ((8 - length($s) % 8) % 8); @bits = ();
                    pack "B*", $s }
        sub block { my ($codes, $literal, $distance) = @_; put($codes, 16); put(0, 10);
                    put(0, 9); put($literal, 9); put(0, 5); put($distance, 5) }
        sub stream { my @literals = @_; block(1, $_, 0) for @literals;
            for (my $runs = int(($records + 256) / 257) + 1; $runs > 0; $runs -= 65535) {
                block($runs > 65535 ? 65535 : $runs, 510, @literals - 1) }
            bytes() }
        my @s = (stream(0x80), stream(1, 255), stream(0));
        my $name = pack("V", 2) . pack("v*", 0x56, 0); my $at = 46 + length $name;
        my $out = pack("C4", 0x5D, 0xFC, 0x90, 0x01) . pack("V V", $records, 0)
            . pack("s4", 10, 10, -10, -10)
            . pack("V3", $at, $at + length $s[0], $at + length($s[0]) + length $s[1])
            . ("\0" x 10) . pack("V", 46) . $name . join("", @s);
        $out .= "\0" x ($size - length $out) if $size > length $out;
        print $out' "$1" "$2" >"$3"
}
make_vip 1000000 1429 million.vip
make_vip 8000000 11000 eight-million.vip
# 100,000 stitches of 0.1 mm back and forth: a design 0.1 mm wide.
perl -e '$h = sprintf("LA:%-16s\rST:%7d\rCO:%3d\r", "tiny", 100000, 0) . "\x1a";
         print $h, " " x (512 - length $h), "\x01\x00\x03\x02\x00\x03" x 50000, "\x00\x00\xf3"' \
    >tiny100k.dst

# ---- one run: label, then the command; prints status, seconds, peak MB, last error line
run() {
    local label=$1
    shift
    (
        ulimit -v $((cap_mb * 1024))
        exec timeout -s KILL "${RUN_SECONDS:-120}" /usr/bin/time -f '%e %M' -o time.txt "$@"
    ) >out.txt 2>err.txt </dev/null
    local status=$?
    local seconds=- peak=-
    if [ -s time.txt ]; then
        read -r seconds peak < <(tail -n 1 time.txt)
        peak=$((peak / 1024))
    fi
    [ "$status" -eq 137 ] && status=killed
    local last
    last=$(grep -v -e '^Loading' -e '^QStandardPaths' -e '^Command terminated' err.txt |
        tail -n 1 | cut -c1-160)
    printf '%-44s exit %-6s %7ss %6s MB  %s\n' "$label" "$status" "$seconds" "$peak" "$last"
    rm -f time.txt
}

size_of() { [ -e "$1" ] && stat -c %s "$1" || echo none; }
leftovers() { find . -maxdepth 2 -name '.*.threadmill-??????' | wc -l; }

echo "threadmill-cli: $cli"
echo "nproc $(nproc), cap ${cap_mb} MB address space and ${RUN_SECONDS:-120} s per run"
echo
echo "== inputs"
run "render FIFO" "$cli" render fifo.dst o.png
run "render link to /dev/zero (.dst)" "$cli" render zero.dst o.png
run "render link to /dev/urandom (.pes)" "$cli" render u.pes o.png
run "render a folder named .dst" "$cli" render folder.dst o.png
run "render 50M-record DST (150 MB)" "$cli" render big50m.dst o.png
run "render CSV with 300k variables (3.2 MB)" "$cli" render vars.csv o.png
run "render two points 1e-9 mm apart" "$cli" render tiny.csv o.png
run "info CSV, 100k names of one old hash slot" "$cli" info collide100k.csv
run "info CSV, 131k names of one old hash slot" "$cli" info collide131k.csv
run "info PCS, 65,535 records name colour 40" "$cli" info colours.pcs
echo "    warning lines: $(grep -c '^Warning' out.txt)"
run "info the same PCS under a 765-character path" "$cli" info "$long_pcs"
echo "    warning lines: $(grep -c '^Warning' out.txt)"
run "render 1,429-byte VIP counting 1M stitches" "$cli" render million.vip o.png --size 128
run "info 11 KB VIP counting 8M stitches" "$cli" info eight-million.vip
run "render 100k stitches in 0.1 mm, --size 512" "$cli" render tiny100k.dst o.png --size 512
echo
echo "== long moves"
for ext in exp ksm dst; do
    run "convert 20 lines of +-1e8 mm -> .$ext" "$cli" convert long20.csv "long20.$ext"
    echo "    output: $(size_of "long20.$ext") bytes"
    run "convert 8 lines of +-2e8 mm -> .$ext" "$cli" convert long8.csv "long8.$ext"
    echo "    output: $(size_of "long8.$ext") bytes"
    rm -f long20.$ext long8.$ext
done
echo "    leftover temporary files after the long-move runs: $(leftovers)"
find . -maxdepth 1 -name '.*.threadmill-??????' -delete
echo
echo "== lettering"
run "letter Hello --passes 1000000" "$cli" letter Hello l1.dst --passes 1000000
run "letter Hello --stitch 1e-9" "$cli" letter Hello l2.dst --stitch 1e-9
run "letter Hello --height 1e9" "$cli" letter Hello l3.dst --height 1e9
rm -f l1.dst l2.dst l3.dst
echo
echo "== targets (convert square.dst -> flower.dst's bytes)"
mkfifo out-fifo.dst
(timeout 20 cat out-fifo.dst >fifo-received.bin) &
reader=$!
sleep 0.2
run "target is a FIFO (a reader waits)" "$cli" convert "$samples/flower.dst" out-fifo.dst
wait "$reader" 2>/dev/null
echo "    FIFO still a FIFO: $([ -p out-fifo.dst ] && echo yes || echo no)," \
    "reader got $(size_of fifo-received.bin) bytes"
if mknod out-null c 1 3 2>/dev/null; then
    run "analyze -o a character device (1,3)" "$cli" analyze "$samples/flower.dst" -o out-null
    echo "    still a device: $([ -c out-null ] && echo yes || echo no)"
    rm -f out-null && mknod out-null c 1 3
    run "render to a character device (1,3)" "$cli" render "$samples/flower.dst" out-null
    echo "    still a device: $([ -c out-null ] && echo yes || echo no)"
else
    echo "    (not root: no device node made)"
fi
cp "$samples/square.dst" readonly.dst
chmod 444 readonly.dst
run "target mode 444 (run as $(id -un))" "$cli" convert "$samples/flower.dst" readonly.dst
echo "    readonly.dst now $(size_of readonly.dst) bytes (square.dst is $(size_of "$samples/square.dst"))"
cp "$samples/square.dst" readonly.png
chmod 444 readonly.png
run "PNG target mode 444" "$cli" render "$samples/flower.dst" readonly.png
echo "    readonly.png now $(size_of readonly.png) bytes, mode $(stat -c %a readonly.png)"
if [ "$(id -u)" -eq 0 ]; then
    mkdir shared && chmod 1777 shared
    cp "$samples/square.dst" shared/theirs.dst && chmod 644 shared/theirs.dst
    run "target of another owner, mode 644 (as nobody)" \
        setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" convert "$samples/flower.dst" \
        shared/theirs.dst
    echo "    theirs.dst now $(size_of shared/theirs.dst) bytes, owner $(stat -c %U shared/theirs.dst)"
    cp "$samples/square.dst" shared/ro-theirs.png && chmod 644 shared/ro-theirs.png
    run "PNG target of another owner (as nobody)" \
        setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" render "$samples/flower.dst" \
        shared/ro-theirs.png
    echo "    ro-theirs.png now $(size_of shared/ro-theirs.png) bytes"
fi
cp "$samples/square.dst" linked.dst
ln linked.dst other-name.dst
run "target with a second hard link" "$cli" convert "$samples/flower.dst" linked.dst
echo "    other name: $(cmp -s other-name.dst linked.dst && echo same new content || echo old content)," \
    "links $(stat -c %h linked.dst)"
if [ "$(id -u)" -eq 0 ]; then
    mkdir locked-folder && cp "$samples/square.dst" locked-folder/open.dst
    chmod 755 locked-folder && chmod 666 locked-folder/open.dst
    run "mode 666 target in a folder of root, as nobody" \
        setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" convert "$samples/flower.dst" \
        locked-folder/open.dst
    "$cli" convert "$samples/flower.dst" flower-written.dst 2>/dev/null
    echo "    open.dst now $(cmp -s locked-folder/open.dst flower-written.dst && echo the new \
        design || echo the old bytes), $(ls -A locked-folder | wc -l) file(s) in the folder"
fi
: >held.png
exec 3<held.png
run "render to an empty file held open (thumbnailer)" "$cli" render "$samples/flower.dst" held.png
echo "    read back through the held descriptor: $(head -c 4 <&3 | od -An -c | tr -d ' ')" \
    "($(stat -c %s held.png) bytes)"
exec 3<&-
cp "$samples/square.dst" real.dst
ln -s real.dst symlink.dst
chmod 640 real.dst
run "target is a symlink" "$cli" convert "$samples/flower.dst" symlink.dst
echo "    symlink kept: $([ -L symlink.dst ] && echo yes || echo no)," \
    "real.dst $(size_of real.dst) bytes, mode $(stat -c %a real.dst)"
echo
echo "== batches and concurrent writers"
cp "$samples/flower.dst" flower.dst
"$cli" convert "$samples/spiral.dst" flower.pes 2>/dev/null
cp flower.pes flower-before.pes
run "convert flower.dst flower.pes -o . --to pes" "$cli" convert flower.dst flower.pes -o . --to pes
echo "    flower.pes $(cmp -s flower.pes flower-before.pes && echo kept || echo REPLACED)"
# CSV designs carry their colours, so each conversion writes the same bytes every time.
"$cli" convert "$samples/flower.csv" flower-ref.csv 2>/dev/null
"$cli" convert "$samples/spiral.csv" spiral-ref.csv 2>/dev/null
whole=0
for attempt in $(seq 1 100); do
    rm -f linked.csv other.csv && : >linked.csv && ln linked.csv other.csv
    "$cli" convert "$samples/flower.csv" linked.csv 2>/dev/null &
    "$cli" convert "$samples/spiral.csv" linked.csv 2>/dev/null &
    wait
    { cmp -s linked.csv flower-ref.csv || cmp -s linked.csv spiral-ref.csv; } && whole=$((whole + 1))
done
echo "    two converts at once to a hard-linked CSV, 100 times: $whole whole files"
echo
echo "== interrupted saves (leftover temporary files)"
echo "    leftovers before: $(leftovers)"
find . -maxdepth 1 -name '.*.threadmill-??????' -delete
(ulimit -f 4 && exec "$cli" convert "$samples/flower.dst" xfsz.csv) >/dev/null 2>err.txt
echo "    SIGXFSZ (ulimit -f 4): exit $?, $(tail -n 1 err.txt | cut -c1-90)"
echo "    leftovers after SIGXFSZ: $(leftovers)"
find . -maxdepth 1 -name '.*.threadmill-??????' -delete
# The signal is sent as soon as the temporary file shows, five times per signal. The
# command starts with both signals at their default action (a background job of a script
# would otherwise ignore SIGINT).
for signal in INT TERM HUP QUIT; do
    hit=0 left=0
    for attempt in 1 2 3 4 5; do
        (ulimit -c 0 && exec env --default-signal=INT,TERM,HUP,QUIT "$cli" convert big1m.dst \
            "sig-$signal.csv") >/dev/null 2>&1 &
        pid=$!
        for _ in $(seq 1 2000); do
            [ -n "$(find . -maxdepth 1 -name ".sig-$signal.csv.threadmill-*" -print -quit)" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.005
        done
        [ -n "$(find . -maxdepth 1 -name ".sig-$signal.csv.threadmill-*" -print -quit)" ] &&
            hit=$((hit + 1))
        kill -s "$signal" "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        left=$((left + $(leftovers)))
        find . -maxdepth 1 -name '.*.threadmill-??????' -delete
        rm -f "sig-$signal.csv"
    done
    echo "    SIG$signal sent while the temporary file existed: $hit of 5 times;" \
        "temporary files left: $left"
done
# SIGKILL cannot be caught: its temporary file stays until the next save of that target,
# which removes it once it is a minute old and nobody holds it.
"$cli" convert big1m.dst killed.csv >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1 2000); do
    [ -n "$(find . -maxdepth 1 -name '.killed.csv.threadmill-*' -print -quit)" ] && break
    sleep 0.005
done
kill -s KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
left=$(find . -maxdepth 1 -name '.killed.csv.threadmill-*' | wc -l)
find . -maxdepth 1 -name '.killed.csv.threadmill-*' -exec touch -d '2 minutes ago' {} +
"$cli" convert "$samples/square.dst" killed.csv >/dev/null 2>&1
echo "    SIGKILL left $left temporary file(s); after the next save: $(find . -maxdepth 1 \
    -name '.killed.csv.threadmill-*' | wc -l)"

