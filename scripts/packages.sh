# shellcheck shell=bash disable=SC2034
# The Debian 12 packages that the game needs. Sourced by scripts/play and scripts/test.

playing_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev fonts-nanum
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
    libcairo2-dev
    xfonts-base  # Without it SDL shows no message box.
)

testing_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-19 libclang-rt-19-dev llvm-19 clang-format-16 clang-tidy-16
    xvfb xdotool ffmpeg
)

# Installs those of the given packages that are missing. Without apt it can only name them.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. If the build fails, install what your system has for: $*" >&2
        return
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run this as root first: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One unreachable source need not matter; the installation will tell.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
