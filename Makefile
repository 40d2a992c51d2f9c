# The two commands a player or a teacher needs: `make run` and `make test`.
# Both install what is missing first, so they work on a fresh Debian machine.
# The project's own builds treat every compiler warning as an error; a plain `cmake` build does not.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= RelWithDebInfo
STRICT = -DORBIVANE_WERROR=ON
# Tests run in the locale of a fresh Debian machine, whatever the caller's.
TEST_LOCALE = LC_ALL= LANG=C.UTF-8

.PHONY: run test build test-fast test-release test-asan test-wine windows windows-test bench fuzz package deps format art clean

deps:
	@tools/install-deps

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(STRICT) >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@tools/run-game build/bin

test: test-fast test-release test-asan test-wine

test-fast: build
	$(TEST_LOCALE) ctest --test-dir build --output-on-failure -j $(JOBS)

# The optimised build a packager makes, with the warnings the optimiser adds, and its tests.
test-release: deps
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release $(STRICT) -DORBIVANE_BENCH=OFF >/dev/null
	@cmake --build build-release -j $(JOBS)
	$(TEST_LOCALE) ctest --test-dir build-release --output-on-failure -j $(JOBS)

# The whole test suite again with address and undefined-behaviour sanitizers.
test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug $(STRICT) -DORBIVANE_SANITIZE=ON -DORBIVANE_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	$(TEST_LOCALE) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The libraries without Qt built for Windows with MinGW and their tests run under Wine, so that a call
# only Linux has cannot come into them unseen.
test-wine: deps
	@cmake -S . -B build-wine -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  $(STRICT) -DORBIVANE_QT_FREE=ON >/dev/null
	@cmake --build build-wine -j $(JOBS)
	$(TEST_LOCALE) tools/run-wine-tests build-wine -j $(JOBS)

# Qt for Windows (cached), the game cross-built with MinGW, Orbivane-VERSION-win64-setup.exe and the zip.
windows:
	@tools/install-deps --windows
	@JOBS=$(JOBS) tools/make-windows

# The setup installed silently into a fresh Wine prefix under a virtual display and tried there.
windows-test: windows test-wine
	@tools/windows-test

bench: build
	@for b in build/bin/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

# Each fuzz target for FUZZ_SECONDS (default 10 minutes) with libFuzzer and sanitizers (clang).
# The committed corpus in tests/fuzz/corpus is replayed by every `make test` as well.
FUZZ_SECONDS ?= 600
fuzz:
	@tools/install-deps --fuzz
	@cmake -S . -B build-fuzz $(STRICT) -DCMAKE_CXX_COMPILER=clang++ -DORBIVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	tools/run-fuzz build-fuzz $(FUZZ_SECONDS)

# A Debian package (orbivane_VERSION_ARCH.deb in this folder), built with Debian's hardening flags.
# Debian keeps the programs of its games in /usr/games.
package: deps
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	  cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DORBIVANE_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
	@cmake --build build-deb -j $(JOBS)
	@cd build-deb && cpack -G DEB >/dev/null
	@mv build-deb/orbivane_*.deb .
	@ls orbivane_*.deb

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

art: deps
	@art/export

clean:
	rm -rf build build-release build-asan build-deb build-fuzz build-wine build-windows
