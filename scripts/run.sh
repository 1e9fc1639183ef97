#!/usr/bin/env bash
# Installs what is missing, builds and starts Korvanex.
set -euo pipefail
source "$(dirname "$0")/common.sh"
korvanex_install_packages
korvanex_build
exec "$KORVANEX_BUILD/bin/korvanex" "$@"
