# The two commands a player or a teacher needs: `make run` and `make test`.
# Both install what is missing first, so they work on a fresh Debian machine.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: run test build test-fast test-asan bench fuzz deps format art clean

deps:
	@tools/install-deps

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@tools/run-game build/bin

test: test-fast test-asan

test-fast: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The whole test suite again with address and undefined-behaviour sanitizers.
test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORBIVANE_SANITIZE=ON -DORBIVANE_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir build-asan --output-on-failure -j $(JOBS)

bench: build
	@for b in build/bin/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

# Each fuzz target for FUZZ_SECONDS (default 10 minutes) with libFuzzer and sanitizers (clang).
# The committed corpus in tests/fuzz/corpus is replayed by every `make test` as well.
FUZZ_SECONDS ?= 600
fuzz:
	@tools/install-deps --fuzz
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DORBIVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	tools/run-fuzz build-fuzz $(FUZZ_SECONDS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

art: deps
	@art/export

clean:
	rm -rf build build-asan build-fuzz
