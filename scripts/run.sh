#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests and benchmarks)
# and starts it. Korvanex is a desktop program: it needs a graphical session.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# A window needs a display; say so now rather than after the build.
display=yes
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  display=no
  echo "No display to show a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Korvanex is built now; start it from a graphical session with scripts/run.sh" >&2
  echo "or $KORVANEX_BUILD/bin/korvanex. The tests (scripts/test.sh) need no display." >&2
fi

korvanex_install_packages
korvanex_build korvanex
[ "$display" = yes ] || exit 1
exec "$KORVANEX_BUILD/bin/korvanex" "$@"
