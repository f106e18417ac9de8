# What the generators that run a program of the native build share; each sources this file. It makes
# the source root the current folder and names the native build's folder.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
native_build="${BN_BUILD_ROOT:-build}/native"

# Builds the generator's target in the native build, configuring the build first when it has not been.
# Only the generator is built: it does not need what it writes.
build_native_generator() {
  [ -f "$native_build/CMakeCache.txt" ] ||
    cmake -S . -B "$native_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$native_build" --target "$1"
}

# write_generated FILE PROGRAM [ARGUMENTS...]: runs the program (a path in the native build) and puts
# what it prints in the file, whole or not at all.
write_generated() {
  local file=$1 program=$2
  shift 2
  "$native_build/$program" "$@" >"$file.new"
  mv "$file.new" "$file"
  echo "wrote $file"
}
