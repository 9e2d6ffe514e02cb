# Shared by scripts/run and scripts/test: installs what is missing, then
# configures and builds into build/ (or $QN_BUILD_DIR).

set -euo pipefail

QN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QN_BUILD_DIR="${QN_BUILD_DIR:-$QN_ROOT/build}"

# Debian packages the build, the tests and the program need.
# The tests of the windows on a real desktop run on Xvfb under openbox,
# read it with xprop and xwininfo (x11-utils) and type with xdotool.
QN_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libsqlcipher-dev libssl-dev libcurl4-openssl-dev
             libenchant-2-dev hunspell-en-us libgtest-dev libbenchmark-dev xvfb xauth fonts-dejavu-core
             openbox x11-utils xdotool)

qn_install_missing() {
  local missing=()
  for p in "${QN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

qn_build() {
  cmake -S "$QN_ROOT" -B "$QN_BUILD_DIR" -G Ninja "$@"
  cmake --build "$QN_BUILD_DIR" --parallel
}
