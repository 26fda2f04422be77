# Sourced by setup.sh and sanitize-and-fuzz.sh: compiles through ccache when
# it is there, with one cache for every clone of the tree on this machine.
# Paths are taken relative to the tree's root and the build folder is left
# out of the hash, so a fresh clone in another folder (CI's) hits what an
# earlier build compiled. The cache stays in ccache's own folder of the user
# (~/.cache/ccache), so it is kept between runs on the same machine.
#   source compiler-cache.sh ROOT   -> sets compiler_launcher (empty without ccache)
orvel_cache_root=$1
compiler_launcher=
if command -v ccache >/dev/null 2>&1; then
    compiler_launcher=ccache
    export CCACHE_BASEDIR="$orvel_cache_root"
    export CCACHE_NOHASHDIR=1
    # Two builds of the whole tree (the normal one and the sanitizer one)
    # with their debug information fit several times over.
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
    # Precompiled headers are hashed by their content; the time macros are
    # not used by the tree.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
