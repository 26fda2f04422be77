#!/usr/bin/env bash
# Builds the Debian package in build/ and checks it as a dealer gets it:
# unpacked into a scratch root (dpkg-deb -x), the programs run from there and
# find every shipped file in ../share/orvel, keep their settings out of the
# package's folders, and lintian finds no error in it. Called by .ci/run
# after ./test.sh, whose build it reuses; installs what it needs.
#   tools/package-check.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
sample="$root/fuzz/corpus/datafile/uhf.dat" # a UHF data file with three channels

"$root/tools/install-packages.sh" dpkg-dev fakeroot lintian appstream desktop-file-utils \
    librsvg2-bin help2man poppler-utils
"$root/tools/setup.sh" # configures with the packaging tools now present, builds

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

rm -f "$build"/orvel_*.deb
cmake --build "$build" --target package >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$build"/orvel_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || fail "no package in $build"
echo "package-check: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# The completion of orvel-cli is read by bash-completion, which a minimal
# system lacks.
[[ $(dpkg-deb -f "$deb" Recommends) == *bash-completion* ]] || fail "the package does not recommend bash-completion"

unpacked="$scratch/root"
dpkg-deb -x "$deb" "$unpacked"
bin="$unpacked/usr/bin"
shipped="$unpacked/usr/share/orvel"

# Every shipped file of the source tree, as it is there.
for f in "$root"/share/*; do
    name=$(basename "$f")
    [[ $name == CMakeLists.txt ]] && continue
    if [[ -d $f ]]; then # the channel plans
        diff -r "$f" "$shipped/$name" >/dev/null || fail "usr/share/orvel/$name/ is missing or differs from share/$name/"
        continue
    fi
    cmp -s "$f" "$shipped/$name" || fail "usr/share/orvel/$name is missing or differs from share/$name"
done
for f in usr/share/applications/org.orvel.Orvel.desktop usr/share/metainfo/org.orvel.Orvel.metainfo.xml \
         usr/share/mime/packages/orvel.xml usr/share/bash-completion/completions/orvel-cli \
         usr/share/icons/hicolor/scalable/apps/orvel.svg usr/share/man/man1/orvel.1.gz \
         usr/share/man/man1/orvel-cli.1.gz usr/share/doc/orvel/copyright usr/share/doc/orvel/changelog.gz; do
    [[ -s "$unpacked/$f" ]] || fail "$f is missing"
done
for size in 16 32 48 64 128 256; do
    [[ -s "$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/orvel.png" ]] || fail "the ${size}px icon is missing"
done

# A user of their own, so that nothing of this machine's settings counts,
# and a fingerprint of the unpacked tree, which the programs must not change
# although root can write into it.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=offscreen
fingerprint() { (cd "$unpacked" && find . \( -type f -printf '%p %s %T@\n' \) -o -printf '%p\n' | sort); }
before=$(fingerprint)

version=$("$bin/orvel-cli" --version)
[[ $version == "orvel-cli "* ]] || fail "orvel-cli --version said: $version"

# orvel-cli's completion and man page are the ones it writes from its table
# of commands (its tests check what it writes), not a stale copy.
cmp -s <("$bin/orvel-cli" --bash-completion) "$unpacked/usr/share/bash-completion/completions/orvel-cli" \
    || fail "the bash completion is not the one orvel-cli writes"
cmp -s <("$bin/orvel-cli" --manual-page) <(gzip -dc "$unpacked/usr/share/man/man1/orvel-cli.1.gz") \
    || fail "the man page of orvel-cli is not the one orvel-cli writes"

# The shipped settings start in English; the built-in defaults (what a
# program that missed them would use) in Chinese.
info=$("$bin/orvel-cli" info "$sample") || fail "orvel-cli info failed"
grep -q "Battery Save" <<<"$info" || fail "orvel-cli info did not come in English: shipped files not found"

for language in Chinese English; do
    timeout 120 "$bin/orvel-cli" report --language "$language" "$sample" -o "$scratch/$language.pdf" \
        || fail "orvel-cli report --language $language failed"
done
pdftotext "$scratch/Chinese.pdf" - | grep -q "功能设置" || fail "the Chinese report has no Chinese titles"
pdftotext "$scratch/English.pdf" - | grep -q "Function" || fail "the English report has no English titles"

# The desktop program, with a data file given as the file manager gives it.
timeout 120 "$bin/orvel" --screenshot "$scratch/orvel.png" "$sample" || fail "orvel --screenshot failed"
[[ -s "$scratch/orvel.png" ]] || fail "orvel --screenshot wrote no picture"

[[ "$(fingerprint)" == "$before" ]] || fail "running the programs changed the unpacked package"

# A language file taken away must be missed: the programs read that folder.
mv "$shipped/Chinese.Ini" "$scratch/"
if "$bin/orvel-cli" report --language Chinese "$sample" -o "$scratch/none.pdf" 2>/dev/null; then
    fail "orvel-cli found a Chinese language file outside usr/share/orvel"
fi
mv "$scratch/Chinese.Ini" "$shipped/"


# The licence, stated where a package manager and a software centre read it.
grep -q '^License: GPL-3+$' "$unpacked/usr/share/doc/orvel/copyright" || fail "the copyright file does not state GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$unpacked/usr/share/metainfo/org.orvel.Orvel.metainfo.xml" \
    || fail "the AppStream metadata does not state the licence"

appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.orvel.Orvel.metainfo.xml" >/dev/null \
    || fail "the AppStream metadata does not validate"
desktop-file-validate "$unpacked/usr/share/applications/org.orvel.Orvel.desktop" \
    || fail "the desktop entry does not validate"

# Errors fail; warnings and notes are shown.
lintian --tag-display-limit 0 "$deb" 2>/dev/null | tee "$scratch/lintian.txt"
if grep -q '^E:' "$scratch/lintian.txt"; then
    fail "lintian found errors"
fi
echo "package-check: OK"
