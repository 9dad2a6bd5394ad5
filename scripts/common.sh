# What ./run, ./test and .ci/run share. Source it from bash.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

# listed_packages SECTION...
listed_packages() {
  awk -v wanted=" $* " '
    /^\[/ { taking = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
    taking && /^[^#]/ { print $1 }' "$root/scripts/packages.txt"
}

# missing_packages SECTION...
missing_packages() {
  comm -23 <(listed_packages "$@" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
}

# install_packages SECTION...
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here: install them as root with apt-get, then try again." >&2
      exit 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  "${apt[@]}" update >&2 || echo "Going on with the package lists already here." >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE_OPTION...]
configure() {
  (cd "$root" && cmake --log-level=WARNING --preset "$@")
}

# run_tests BUILD_FOLDER [CTEST_OPTION...]
run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
