#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing,
# then configures and builds into build/. Quick when nothing changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

# What building, testing and running Orvel needs on Debian (rsvg-convert
# and help2man make the icon's pictures and the man pages of an install).
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev qt6-svg-dev
    fonts-noto-cjk poppler-utils
    qt6-translations-l10n
    librsvg2-bin help2man
    ccache
)

"$root/tools/install-packages.sh" "${packages[@]}"
source "$root/tools/compiler-cache.sh" "$root"

# ORVEL_WERROR=ON (CI sets it) makes every compiler warning an error of this
# build; unset, an existing build folder keeps its own choice.
if [[ ! -f "$build/CMakeCache.txt" || -n "${ORVEL_WERROR:-}" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_launcher" \
        ${ORVEL_WERROR:+-DORVEL_WERROR="$ORVEL_WERROR"}
fi
cmake --build "$build" --parallel "$(nproc)"
