#!/usr/bin/env bash
# Fails when an include points up the layers, or reaches for a library that its layer may not know.
# Tests and benchmarks stand outside the layers.
cd "$(dirname "$0")/../src" || exit
grep -rnE '^\s*#\s*include\s*["<]' --include='*.cpp' --include='*.h' --exclude-dir={tests,bench,testing} . | awk '
BEGIN {
    layers = split("platform|contract|frame|componentes bindings services|" \
                   "sales finance fiscal purchasing logistics prints|libraries|host|testing", layer, "|")
    for (level = 1; level <= layers; level++)
        for (n = split(layer[level], folders, " "); n > 0; n--)
            rank[folders[n]] = level
}
function refuse(reason) { print "src/" substr($0, 3) ": " reason; failed = 1 }
{
    split($0, path, "/")
    own = path[2]
    match($0, /["<][^">]+[">]/)
    header = substr($0, RSTART + 1, RLENGTH - 2)
    if (substr($0, RSTART, 1) == "\"") {
        split(header, target, "/")
        if (rank[target[1]] > rank[own])
            refuse("points up the layers")
    } else if (header ~ /sqlite/) {
        if (own != "host")
            refuse("only the host may know SQLite")
    } else if (own != "platform" && own != "host" && header !~ /^[a-z_]+$/) {
        if (header !~ /^Q[A-Za-z0-9]+$/ || system("ls /usr/include/*/qt6/QtCore/" header " >/dev/null 2>&1"))
            refuse("only the standard library and Qt Core are allowed here")
    }
}
END { exit failed }'
