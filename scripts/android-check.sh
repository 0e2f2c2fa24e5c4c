#!/usr/bin/env bash
# What this machine can check of the Android build without the SDK and NDK: the Gradle scripts
# parse, the activity compiles against compile-only stand-ins of the Android classes, and every
# build setting the Gradle build reads exists in CMakeLists.txt. The JNI code is compiled against
# the JDK's jni.h by the CMake build itself, and the Android entry point is compiled here as the
# NDK would see it (__ANDROID__ set, SDL's Android declarations on), and so is the microphone's
# permission request; the asset list is checked by the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
groovy tools/android/parse_gradle.groovy android/settings.gradle android/build.gradle android/app/build.gradle
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
javac -Xlint:all -Werror -d "$out" -sourcepath android/stubs android/app/src/main/java/ru/raduga/game/*.java
echo "compiled the activity against the stand-ins"
jni="/usr/lib/jvm/default-java/include"
g++ -std=c++20 -fsyntax-only -Wall -Wextra -Wshadow -Wconversion -Werror -D__ANDROID__ \
    -DRADUGA_ANDROID_BUILD='"check"' $(pkg-config --cflags sdl2) -Isrc -I"$jni" -I"$jni/linux" \
    -I"${BUILD_DIR:-build}/generated" src/android/AndroidMain.cpp
echo "compiled the Android entry point as the NDK sees it"
g++ -std=c++20 -fsyntax-only -Wall -Wextra -Wshadow -Wconversion -Werror -D__ANDROID__ $(pkg-config --cflags sdl2) \
    -Isrc src/player/Microphone.cpp
echo "compiled the microphone's permission request as the NDK sees it"
missing=0
for name in $(grep -o "'RADUGA_[A-Z_]*'" android/app/build.gradle | tr -d "'" | sort -u); do
  if ! grep -Eq "^set\\($name \"[^\"]*\" CACHE STRING" CMakeLists.txt; then
    echo "android/app/build.gradle reads $name, which CMakeLists.txt does not set" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] && echo "every build setting the Gradle build reads is in CMakeLists.txt"
exit "$missing"
