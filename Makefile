# The README's commands. Builds live in build/<kind>.
JOBS ?= $(shell nproc)
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: play test bench setup build-test build-release clean

setup:
	bash scripts/setup

build/test/CMakeCache.txt:
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
	  -DVOREL_SANITIZE=ON -DVOREL_WERROR=ON -DVOREL_TESTS=ON -DVOREL_BENCH=OFF

build/release/CMakeCache.txt:
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DVOREL_TESTS=OFF -DVOREL_BENCH=ON

build-test: setup build/test/CMakeCache.txt
	cmake --build build/test -j $(JOBS)

build-release: setup build/release/CMakeCache.txt
	cmake --build build/release -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

play: build-release
	bash scripts/play build/release/vorel-merge

bench: build-release
	cmake --build build/release -j $(JOBS) --target benches
	bash scripts/bench build/release

clean:
	rm -rf build
