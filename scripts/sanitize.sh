#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own (build-asan) and
# runs the GUI tests (label "gui"), among them the long dialog session
# (test_app_dialogsession): new work items with their objects and warnings,
# the deduction wizard paged back and forth, while copies of the program
# start and stop beside the running one. Any finding ends the test that made
# it with the sanitizer's report. Too slow for every CI run (it builds
# everything once more, instrumented, and runs about three times slower):
# run it after changes to the windows, the dialogs or the start.
#
#   scripts/sanitize.sh                          GUI tests, session of 100 rounds
#   KORVANEX_SESSION_ROUNDS=400 scripts/sanitize.sh
#   scripts/sanitize.sh -R dialogsession         only the tests matching the regex
#   scripts/sanitize.sh -LE gui                  the core and report tests
#
# What runs of it showed: the program's code has given no memory or
# undefined-behaviour report (100 rounds of the session and every GUI test).
# The session showed two ways a second start disturbed the running copy, both
# mended: it took the keyboard from an open dialog (CKorvanexApp
# OnActivationRequested now activates the dialog), and a copy whose output
# nobody read any more ended without a message at the warning Qt writes when
# it raises its window (CGuardedApplication ignores SIGPIPE).
set -euo pipefail
source "$(dirname "$0")/common.sh"
korvanex_install_packages

build="${KORVANEX_ASAN_BUILD:-$KORVANEX_ROOT/build-asan}"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$KORVANEX_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKORVANEX_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$build" --parallel "${KORVANEX_JOBS:-$(nproc)}"

# Leaks are not looked for: Qt's platform plugins and font caches keep
# memory until the process ends by design, and a leak ends nothing.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export KORVANEX_SESSION_ROUNDS="${KORVANEX_SESSION_ROUNDS:-100}"
cd "$build"
if [ $# -gt 0 ]; then
  QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin ctest --output-on-failure --parallel "${KORVANEX_JOBS:-$(nproc)}" "$@"
else
  QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin ctest --output-on-failure --parallel "${KORVANEX_JOBS:-$(nproc)}" -L gui
fi
