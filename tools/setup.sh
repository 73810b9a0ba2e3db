# Shared by ./play and ./test: installs the missing Debian packages and configures the build.
# Source it from the checkout's top folder; it defines functions only.

# The packages of packages.txt, without comments; with "all", also those that only ./test needs.
muster_packages() {
  local wanted=$1
  awk -v all="$wanted" '
    /^# Only \.\/test needs/ { if (all != "all") exit }
    { sub(/#.*/, ""); gsub(/[ \t]+/, "") }
    length($0) > 0 { print }
  ' packages.txt
}

muster_missing_packages() {
  local package
  for package in "$@"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
      echo "$package"
    fi
  done
}

# Asks nothing, so that it runs unattended in CI; uses sudo only when not root.
muster_install_packages() {
  local missing
  missing=$(muster_missing_packages $(muster_packages "$1"))
  [ -z "$missing" ] && return 0
  local sudo=
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing:" $missing >&2
      echo "Installing them needs root: run this as root, or install sudo, or install them" \
        "with apt-get as root, then run this again." >&2
      return 1
    fi
    sudo=sudo
  fi
  echo "Installing missing Debian packages:" $missing
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq </dev/null
  # shellcheck disable=SC2086
  $sudo apt-get install -y -qq $missing </dev/null
}

muster_jobs() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 4)
  echo "${MUSTER_JOBS:-$jobs}"
}

# Configures the preset once; later builds regenerate by themselves when CMake files change.
muster_configure() {
  local preset=$1
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null || cmake --preset "$preset"
  fi
}
