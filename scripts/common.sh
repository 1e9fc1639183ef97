# Shared by run.sh and test.sh: installs what is missing and builds.
# Sourced, not run.

KORVANEX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KORVANEX_BUILD="${KORVANEX_BUILD:-$KORVANEX_ROOT/build}"

# The Debian 12 packages the build, the tests and the program need.
KORVANEX_PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 poppler-utils
  locales
)

korvanex_install_packages() {
  local missing=()
  local pkg
  for pkg in "${KORVANEX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing packages and no root rights: ${missing[*]}" >&2
      return 1
    fi
  fi
  # Through env, because sudo drops the caller's environment.
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# korvanex_build [target...]: configures once, then builds the targets named
# (everything when none is named).
korvanex_build() {
  local generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  if [ ! -f "$KORVANEX_BUILD/CMakeCache.txt" ]; then
    cmake -S "$KORVANEX_ROOT" -B "$KORVANEX_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release
  fi
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$KORVANEX_BUILD" --parallel "$(nproc)" "${targets[@]}"
}
