#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared set-up for ./run and ./test: install missing Debian packages, configure and build.
# Sourced, not run; expects "set -euo pipefail" from the caller.

# The Debian packages, in two lists. The same names on Debian 12, 13 and 14.
#
# What building and running the register need (./run): the compiler and build tools, Qt, the
# fonts the fixed layout is measured in, xdg-open for Help, dpkg-dev for Debian's hardening build
# flags (dpkg-buildflags), with which the register is always built, and ccache, which keeps
# rebuilds short. libicu-dev: ICU's headers and library, for the currencies' cash rounding as the
# Unicode CLDR gives it (Qt itself already runs on ICU, so the program gains no new library).
# qt6-tools-dev and qt6-l10n-tools: Qt's LinguistTools (lupdate, lrelease), which compile the
# translations into the program; qt6-translations-l10n: Qt's own translations, for the standard
# buttons of its dialogs in the seller's language.
TILLWICK_RUN_PACKAGES=(
    cmake ninja-build g++ ccache dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libicu-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgl-dev fonts-liberation libcups2-dev
    xdg-utils
)
# What the test suite adds (./test): "clang" and "libclang-rt-dev" (libFuzzer and the sanitizer
# runtimes) stand for the release's own clang version (14 on 12, 19 on 13, 21 on 14); the
# benchmark library; the checks of the menu entry and metainfo; faketime for day boundaries;
# poppler-utils (pdftotext, pdfinfo), which read the receipts' PDF files back.
TILLWICK_TEST_PACKAGES=(
    clang libclang-rt-dev
    libbenchmark-dev
    desktop-file-utils appstream faketime poppler-utils
    # The real-desktop tier: a private X server and session, a window manager, X input and the
    # clipboard, AT-SPI from Python, Orca, and speech-dispatcher (whose generic module writes what
    # Orca says to a file).
    xvfb xdotool xclip x11-utils openbox dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    orca speech-dispatcher
    # A print server of the counter test's own (cupsd from cups, lpadmin and lpstat from
    # cups-client), through which receipts reach a folder as PDF files.
    cups cups-client
    # The Debian package and its checks (file and lintian), and the licence lines (reuse lint, on
    # the files git tracks).
    file lintian reuse git
)

# tillwick_install_packages run|test: installs what is missing of the run list, and for "test"
# of the test list too.
tillwick_install_packages() {
    case "${1:-}" in
        run) tillwick_install "${TILLWICK_RUN_PACKAGES[@]}" ;;
        test) tillwick_install "${TILLWICK_RUN_PACKAGES[@]}" "${TILLWICK_TEST_PACKAGES[@]}" ;;
        *) echo "tillwick_install_packages: run or test, not '${1:-}'" >&2; return 2 ;;
    esac
}

# tillwick_install PACKAGE...: installs those of the packages that are missing (as root), or says
# how to and stops.
tillwick_install() {
    local missing=()
    local pkg
    for pkg in "$@"; do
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

# Debian's build flags with all hardening on (_FORTIFY_SOURCE, the stack protector, read-only
# relocations with immediate binding, a position-independent executable). The default build uses
# them, so the program the tests run is the program the Debian package holds (tools/package).
#
# Without Debian's mapping of the build folder to "." (reproducible=-fixfilepath,-fixdebugpath):
# it names the clone's own path on every compile, which would keep ccache from sharing anything
# between clones; the program in the package is stripped of the debug information it changes.
tillwick_debian_flags() {
    export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath,-fixdebugpath"
    TILLWICK_CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    TILLWICK_LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
}

# tillwick_build <preset>: configure (once; for the default build whenever Debian's flags are not
# the ones it was configured with), then build incrementally.
tillwick_build() {
    local preset=$1
    if [ "$preset" = default ]; then
        tillwick_debian_flags
        local stamp="build/default/.debian-flags"
        local flags="$TILLWICK_CXXFLAGS | $TILLWICK_LDFLAGS"
        if [ ! -f build/default/build.ninja ] || [ "$(cat "$stamp" 2>/dev/null)" != "$flags" ]; then
            cmake --preset default -DCMAKE_CXX_FLAGS="$TILLWICK_CXXFLAGS" \
                -DCMAKE_EXE_LINKER_FLAGS="$TILLWICK_LDFLAGS" >/dev/null
            printf '%s' "$flags" >"$stamp"
        fi
    elif [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset"
}
