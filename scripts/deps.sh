# The one list of Debian packages Harbour needs to build, test and benchmark (clang: the test
# script also compiles the tree with clang++). Sourced by scripts/test, scripts/run,
# scripts/bench and scripts/fuzz; installs only what is missing.
HARBOUR_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev libssl-dev libbz2-dev nlohmann-json3-dev libpng-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core xvfb
  python3
)

# Only scripts/fuzz needs libFuzzer, which comes with clang's runtime libraries.
HARBOUR_FUZZ_PACKAGES=(libclang-rt-14-dev)

harbour_install_fuzz_deps() { harbour_install_deps "${HARBOUR_FUZZ_PACKAGES[@]}"; }

# Installs the packages named (by default HARBOUR_PACKAGES) that are missing.
harbour_install_deps() {
  local missing=()
  local packages=("$@")
  ((${#packages[@]})) || packages=("${HARBOUR_PACKAGES[@]}")
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
