#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared set-up for ./run and ./test: install missing Debian packages, configure and build.
# Sourced, not run; expects "set -euo pipefail" from the caller.

# The same names on Debian 12, 13 and 14: "clang" and "libclang-rt-dev" (libFuzzer and the
# sanitizer runtimes) stand for the release's own clang version (14 on 12, 19 on 13, 21 on 14).
# dpkg-dev (dpkg-buildflags, dpkg-shlibdeps), file and lintian build and check the .deb (tools/package);
# reuse checks the licence lines (reuse lint).
TILLWICK_PACKAGES=(
    cmake ninja-build g++ clang libclang-rt-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    libgl-dev fonts-liberation
    libbenchmark-dev
    desktop-file-utils appstream
    xdg-utils
    # The real-desktop tiers: a private X server and session, a window manager, X input and the
    # clipboard, AT-SPI from Python, Orca, and speech-dispatcher (whose generic module writes what
    # Orca says to a file).
    xvfb xdotool xclip x11-utils openbox dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    orca speech-dispatcher
    # The Debian package and its checks.
    dpkg-dev file lintian reuse
)

tillwick_install_packages() {
    local missing=()
    local pkg
    for pkg in "${TILLWICK_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Tillwick needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        apt-get update -q
        apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# tillwick_build <preset>: configure once, then build incrementally.
tillwick_build() {
    local preset=$1
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset"
}
