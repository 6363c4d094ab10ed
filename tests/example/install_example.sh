# Sourced by the example-host checks: takes <source dir> <build dir> <scratch
# dir> from the caller's arguments, installs the build into a scratch prefix
# and builds examples/ against the installed CMake package. Sets src, build,
# work and fail.
src="$1"
build="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work/out"
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/install" >/dev/null
cmake -S "$src/examples" -B "$work/example" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$work/install" >/dev/null
cmake --build "$work/example" -j4 >/dev/null
