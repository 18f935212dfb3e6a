#!/usr/bin/env bash
# Installs what the desktop program needs (when missing), builds it and starts it. Arguments go
# to the program: a project folder or project file, --lang=1033 (English) or --lang=1031
# (German). Without a display it says how to run it under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build/program
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVE_BENCH=OFF -DVE_GUI=ON \
  > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
jobs=$(( $(nproc) > 6 ? 6 : $(nproc) ))
cmake --build "$build" --target variable-editor -j "$jobs"

exec "$build/app/variable-editor" "$@"
