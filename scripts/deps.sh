#!/usr/bin/env bash
# Installs what the game needs to build and play, from Debian's packages; `deps.sh test` adds
# what the checks need (the JDK and Groovy for the Android checks, clang for the fuzzers, include-what-you-use for unused includes,
# espeak-ng and sox for the checks that every voice line reads as reviewed and joined prompts flow). Idempotent: packages already
# present are skipped; through sudo when not root.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
      libbox2d-dev nlohmann-json3-dev libvorbis-dev libcurl4-openssl-dev libstb-dev libcpp-httplib-dev
      libgtest-dev libbenchmark-dev libtweeny-dev
      clang-format clang-tidy
      xvfb xauth
      python3-fonttools)
if [ "${1:-}" = test ]; then pkgs+=(default-jdk-headless groovy clang-14 libclang-rt-14-dev iwyu espeak-ng sox libsox-fmt-all vorbis-tools); fi
# `deps.sh web`: the browser build (emscripten, and dpkg-dev for the libraries' source packages);
# `deps.sh web-test`: also the browser its test drives and the imaging library it compares pictures with.
if [ "${1:-}" = web ] || [ "${1:-}" = web-test ]; then pkgs+=(emscripten dpkg-dev); fi
if [ "${1:-}" = web-test ]; then pkgs+=(chromium python3-websocket python3-pil); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
