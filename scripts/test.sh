#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"
korvanex_install_packages
# The locale test wants a German numeric locale; it skips itself without one.
if [ "$(id -u)" -eq 0 ] && ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen 2>/dev/null && locale-gen >/dev/null 2>&1 || true
fi
korvanex_build
cd "$KORVANEX_BUILD"
QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin ctest --output-on-failure --parallel "$(nproc)"
