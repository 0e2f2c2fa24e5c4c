#!/usr/bin/env bash
# Builds the game for browsers into build-web/ (index.html, raduga.js, raduga.wasm, the packed
# assets, the manifest and the offline worker); `web.sh --serve [PORT]` then serves it on
# localhost and prints the address.
#
# Everything comes from Debian: emscripten, and the libraries' own source packages of the versions
# the desktop build uses, fetched with `apt-get source` through a private apt configuration that
# holds one deb-src entry for the archive the machine installs them from. Emscripten's port
# downloads are never used. The libraries are built once into the cache folder (.cache/web, or
# $RADUGA_WEB_CACHE); a later run rebuilds only the game.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CACHE=${RADUGA_WEB_CACHE:-$ROOT/.cache/web}
OUT=${RADUGA_WEB_OUT:-$ROOT/build-web}
JOBS=${RADUGA_WEB_JOBS:-$(nproc)}
serve=0
port=8038
while [ $# -gt 0 ]; do
  case "$1" in
    --serve)
      serve=1
      if [[ "${2:-}" =~ ^[0-9]+$ ]]; then port=$2; shift; fi
      ;;
    -h | --help)
      sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web.sh: unknown option $1 (see web.sh --help)" >&2
      exit 2
      ;;
  esac
  shift
done

"$ROOT/scripts/deps.sh" web

# Debian's emscripten runs offline with Debian's node modules; node 20 refuses the fetch flag
# emcmake's default emulator passes, so tests and try-runs use this one.
export NODE_PATH=/usr/share/nodejs
EMULATOR="/usr/bin/node;--no-experimental-fetch"

# Source package, the development package whose installed version it must match.
libs=(libsdl2:libsdl2-dev libogg:libogg-dev libvorbis:libvorbis-dev freetype:libfreetype-dev
      libsdl2-image:libsdl2-image-dev libsdl2-ttf:libsdl2-ttf-dev
      box2d:libbox2d-dev)

# The flags every library and the game are built with; a change rebuilds the libraries.
LIBFLAGS="-O2 -fexceptions"
stamp_text() {
  echo "flags: $LIBFLAGS"
  declare -f build_lib build_libs | sha256sum  # the libraries' build options
  emcc --version | head -1
  for l in "${libs[@]}"; do dpkg-query -W -f='${source:Package} ${source:Version}\n' "${l#*:}"; done
}

# ---- sources ---------------------------------------------------------------------------------
fetch_sources() {
  local apt=$CACHE/apt src=$CACHE/src
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$src"
  # The archive the installed SDL came from, as apt sees it ("500 URI SUITE/COMPONENT amd64 Packages").
  local line uri suite comp
  line=$(apt-cache policy libsdl2-dev | awk '/^ \*\*\*/{getline; print; exit}')
  uri=$(echo "$line" | awk '{print $2}')
  suite=$(echo "$line" | awk '{print $3}' | cut -d/ -f1)
  comp=$(echo "$line" | awk '{print $3}' | cut -d/ -f2)
  if [[ ! "$uri" =~ ^https?:// ]]; then
    echo "web.sh: cannot tell which archive libsdl2-dev comes from (apt-cache policy: $line)" >&2
    exit 1
  fi
  local keyring=""
  [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] && keyring="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
  echo "deb-src ${keyring}$uri $suite $comp" >"$apt/sources.list"
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/parts";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
EOF
  [ "$(id -u)" -eq 0 ] && echo 'APT::Sandbox::User "root";' >>"$apt/apt.conf"
  echo "web: sources from $(cat "$apt/sources.list")"
  APT_CONFIG=$apt/apt.conf apt-get update -qq
  local l pkg dev ver
  for l in "${libs[@]}"; do
    pkg=${l%%:*}
    dev=${l#*:}
    ver=$(dpkg-query -W -f='${source:Version}' "$dev")
    [ -f "$src/$pkg.dir" ] && [ "$(cat "$src/$pkg.ver")" = "$ver" ] && continue
    (cd "$src" && APT_CONFIG=$apt/apt.conf apt-get source -qq "$pkg=$ver" >/dev/null)
    # dpkg-source unpacks into PACKAGE-UPSTREAM (the version without epoch and Debian revision).
    local upstream=${ver#*:}
    upstream=${upstream%-*}
    if [ ! -d "$src/$pkg-$upstream" ]; then
      echo "web.sh: apt-get source $pkg=$ver left no $src/$pkg-$upstream" >&2
      exit 1
    fi
    echo "$src/$pkg-$upstream" >"$src/$pkg.dir"
    echo "$ver" >"$src/$pkg.ver"
    echo "web: source $pkg $ver in $(cat "$src/$pkg.dir")"
  done
}

# ---- libraries -------------------------------------------------------------------------------
build_lib() {  # NAME then CMake options
  local pkg=$1
  shift
  local dir
  dir=$(cat "$CACHE/src/$pkg.dir")
  local t0=$SECONDS
  rm -rf "$CACHE/build/$pkg"
  emcmake cmake -S "$dir" -B "$CACHE/build/$pkg" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$CACHE/prefix" -DCMAKE_PREFIX_PATH="$CACHE/prefix" -DCMAKE_FIND_ROOT_PATH="$CACHE/prefix" \
    -DCMAKE_C_FLAGS="$LIBFLAGS" -DCMAKE_CXX_FLAGS="$LIBFLAGS" -DCMAKE_CROSSCOMPILING_EMULATOR="$EMULATOR" \
    "$@" >"$CACHE/build/$pkg.log" 2>&1 || { tail -30 "$CACHE/build/$pkg.log" >&2; echo "web.sh: configuring $pkg failed (log: $CACHE/build/$pkg.log)" >&2; exit 1; }
  { cmake --build "$CACHE/build/$pkg" -j"$JOBS" && cmake --install "$CACHE/build/$pkg"; } >>"$CACHE/build/$pkg.log" 2>&1 ||
    { tail -30 "$CACHE/build/$pkg.log" >&2; echo "web.sh: building $pkg failed (log: $CACHE/build/$pkg.log)" >&2; exit 1; }
  echo "web: built $pkg in $((SECONDS - t0)) s"
}

build_libs() {
  rm -rf "$CACHE/prefix" "$CACHE/build"
  mkdir -p "$CACHE/build"
  # No threads: the page needs no cross-origin isolation headers and runs on any static host.
  build_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  build_lib libogg -DINSTALL_DOCS=OFF
  build_lib libvorbis
  build_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
  # PNG and SVG through SDL_image's own readers; nothing else is in the game's art.
  build_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
  build_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  build_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

t0=$SECONDS
mkdir -p "$CACHE"
if [ ! -f "$CACHE/libs.stamp" ] || [ "$(cat "$CACHE/libs.stamp")" != "$(stamp_text)" ]; then
  fetch_sources
  build_libs
  stamp_text >"$CACHE/libs.stamp"
  echo "web: libraries ready in $((SECONDS - t0)) s (cached in $CACHE)"
fi

if [ "${RADUGA_WEB_LIBS_ONLY:-0}" = 1 ]; then exit 0; fi

# ---- the game --------------------------------------------------------------------------------
# The game's header-only libraries come from Debian's packages, copied beside the browser builds
# (the host's include folder must not be on the browser compiler's path).
mkdir -p "$CACHE/prefix/include"
cp -rp /usr/include/nlohmann /usr/include/stb "$CACHE/prefix/include/"
t1=$SECONDS
emcmake cmake -S "$ROOT/web" -B "$OUT/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRADUGA_WEB_PREFIX="$CACHE/prefix" \
  -DCMAKE_CXX_FLAGS="$LIBFLAGS" -DCMAKE_C_FLAGS="$LIBFLAGS" -DCMAKE_CROSSCOMPILING_EMULATOR="$EMULATOR" >/dev/null
cmake --build "$OUT/cmake" -j"$JOBS"
# The page: the program, its assets, the shell around them, the manifest and the offline worker,
# whose cache is named by what it holds so a new build replaces the old copy.
cp "$OUT/cmake/raduga.js" "$OUT/cmake/raduga.wasm" "$OUT/cmake/raduga.data" "$OUT/"
cp "$ROOT/web/shell.html" "$OUT/index.html"
cp "$ROOT/web/manifest.webmanifest" "$ROOT/web/icon.svg" "$OUT/"
files=(index.html raduga.js raduga.wasm raduga.data manifest.webmanifest icon.svg)
version=$(cd "$OUT" && cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf '"%s",' "${files[@]}")
sed -e "s/@VERSION@/$version/" -e "s/@FILES@/${list%,}/" "$ROOT/web/sw.js" >"$OUT/sw.js"
echo "web: game built in $((SECONDS - t1)) s into $OUT (version $version)"

if [ $serve = 1 ]; then
  echo "web: serving $OUT at http://localhost:$port/ (Ctrl-C stops)"
  exec /usr/bin/python3 "$ROOT/web/serve.py" "$OUT" "$port"
fi
