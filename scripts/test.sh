#!/usr/bin/env bash
# Builds Keyhole and runs every test: unit tests, playscripts, scene validation, then the same
# tests again under AddressSanitizer + UndefinedBehaviorSanitizer, and the fuzzers for a bounded time.
#   scripts/test.sh            everything (what CI runs)
#   scripts/test.sh --quick    the plain build and its tests only
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
quick=0
[ "${1:-}" = "--quick" ] && quick=1

# Each phase is announced with `phase NAME`; the times of all phases are printed at the end.
start=$SECONDS
last=$SECONDS
current=""
times=""
phase() {
  [ -n "$current" ] && times+="$(printf '  %5d s  %s' $((SECONDS - last)) "$current")"$'\n'
  current=$1
  last=$SECONDS
  if [ -n "$1" ]; then echo "== $1"; fi
}
report_times() {
  phase ""
  printf 'phase times (%d cores):\n%s  %5d s  in all\n' "$jobs" "$times" $((SECONDS - start))
}
trap report_times EXIT

phase "build (warnings are errors)"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_WERROR=ON >/dev/null
cmake --build build/ci -j "$jobs"
phase "tests"
(cd build/ci && ctest --output-on-failure -j "$jobs" --timeout 300)
if [ -x build/ci/keyhole ]; then
  phase "keyhole --validate"
  build/ci/keyhole --validate
fi
[ "$quick" = 1 ] && exit 0

phase "install into a staging folder and run the installed copy on its own"
stage=$(mktemp -d)
DESTDIR="$stage" cmake --install build/ci --prefix /usr >/dev/null
desktop-file-validate "$stage/usr/share/applications/keyhole.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.keyhole.Keyhole.metainfo.xml" >/dev/null
installed="$stage/usr/bin/keyhole"
script=$(ls "$stage"/usr/share/keyhole/levels/Level*/Level[0-9][0-9][0-9].play | head -n 1)
checks="cd / && '$installed' --version && '$installed' --validate && '$installed' --play '$script' >/dev/null"
if unshare -m true 2>/dev/null; then
  # The source and build trees hidden behind an empty folder: the copy finds everything beside itself.
  env -u KH_DATA_DIR unshare -m bash -c "mount -t tmpfs tmpfs '$PWD' && $checks"
else
  env -u KH_DATA_DIR bash -c "$checks"
fi
rm -rf "$stage"

phase "Debian package"
(cd build/ci && cpack -G DEB >/dev/null)
deb=$(ls build/ci/keyhole_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): Depends: $depends"
if grep -q -- '-dev' <<<"$depends"; then echo "the package depends on a -dev package"; exit 1; fi

phase "build with AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKH_WERROR=ON -DKH_SANITIZE=address,undefined \
      -DKH_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
phase "tests under the sanitizers"
(cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" --timeout 600 -E '^kit\.spark')  # a gameplay check: the plain build runs it

phase "advert, toolbox, render and device tests under ThreadSanitizer (network notices, glyph workers and the preference writer run on threads of their own)"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_SANITIZE=thread -DKH_BENCH=OFF \
      -DKH_LEVELS=OFF >/dev/null
cmake --build build/tsan -j "$jobs" --target tests_ads tests_toolbox tests_render tests_device
for suite in ads toolbox render device; do TSAN_OPTIONS=halt_on_error=1 "build/tsan/tests/tests_$suite"; done

if command -v clang++ >/dev/null; then
  phase "fuzzers (bounded time)"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DKH_FUZZ=ON -DKH_TESTS=OFF -DKH_BENCH=OFF -DKH_LEVELS=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs" --target $(cd fuzz && ls *_fuzz.cpp | sed 's/\(.*\)_fuzz.cpp/fuzz_\1/')
  for f in build/fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    corpus=fuzz/corpus/${name#fuzz_}
    mkdir -p "build/fuzz/corpus-$name"
    "$f" -max_total_time="${KH_FUZZ_SECONDS:-30}" -timeout=10 "build/fuzz/corpus-$name" "$corpus" 2>&1 | tail -n 3
  done
fi
echo "== all tests passed"
