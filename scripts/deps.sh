# The one list of Debian packages Harbour needs to build, test and benchmark.
# Sourced by scripts/test, scripts/run and scripts/bench; installs only what is missing.
HARBOUR_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev libssl-dev libbz2-dev nlohmann-json3-dev libpng-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  python3
)

harbour_install_deps() {
  local missing=()
  for package in "${HARBOUR_PACKAGES[@]}"; do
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
