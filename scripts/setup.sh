# Sourced by run.sh, test.sh and .ci/run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This script installs its packages with apt-get, so it needs Debian 12 or a system like it." >&2
    echo "Elsewhere, install what scripts/packages.txt lists and run: cmake --preset release && cmake --build build" >&2
    exit 1
  fi
  local package missing=() as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done <"$root/scripts/packages.txt"
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET]: quiet when there is nothing to do, and never on standard output.
build() {
  [[ -f $root/$2/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
  cmake --build "$root/$2" --target "${3:-all}" | { grep --line-buffered -v -e '^ninja: no work' -e 'Re-checking glob' || true; } >&2
}
