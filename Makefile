# Thin wrapper over scripts/ and CMake. `make run` and `make test` each do the whole set-up on a fresh machine.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
# Empty: every target of fuzz/; or some of their names, e.g. FUZZ_TARGETS="players configuration".
FUZZ_TARGETS ?=
SOAK_FRAMES ?= 1000000
SOAK_SEED ?= 1

.PHONY: run test bench fuzz soak contact-sheet level-sheet screenshots deps build build-test deb web serve-web clean

deps:
	@scripts/setup-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAMBULON_TESTS=OFF
	cmake --build build -j$(JOBS)

run: build
	./build/bin/brambulon

# A Debian package of what `cmake --install` installs, under /usr: build/brambulon_VERSION_ARCH.deb.
deb: build
	cd build && cpack -G DEB

# The game for the web browser: build-web/bin holds the page, the program's .js and .wasm and the data files,
# which the desktop build (build/) makes. emscripten and Chromium are installed only for this.
WEB_PORT ?= 8000
web: build
	@scripts/setup-deps web
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
	  -DBRAMBULON_NATIVE_BIN=$(CURDIR)/build/bin
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j$(JOBS)

# Serves the page on http://127.0.0.1:$(WEB_PORT)/ for a look in a browser.
serve-web: web
	cd build-web/bin && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# Everything builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs under them.
build-test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBRAMBULON_SANITIZE=ON -DBRAMBULON_WERROR=ON
	cmake --build build-test -j$(JOBS)

test: build-test
	cd build-test && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBRAMBULON_TESTS=OFF -DBRAMBULON_BENCH=ON
	cmake --build build-bench -j$(JOBS)
	@for b in build-bench/bin/bench_*; do echo "== $$b"; $$b; done

# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and runs each, one
# after the other, for FUZZ_SECONDS on a scratch copy of its seed corpus; the committed corpus is left as it is.
# Each run's output goes to build-fuzz/logs/NAME.log, with executions and coverage in its last lines; a find
# stops the run and leaves its input as build-fuzz/crash-*.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAMBULON_TESTS=OFF -DBRAMBULON_FUZZ=ON
	cmake --build build-fuzz -j$(JOBS) --target brambulon_fuzzers
	@mkdir -p build-fuzz/logs
	@for name in $(or $(FUZZ_TARGETS),$(patsubst fuzz/fuzz_%.cpp,%,$(wildcard fuzz/fuzz_*.cpp))); do \
	  f=build-fuzz/bin/fuzz_$$name; mkdir -p build-fuzz/corpus/$$name; \
	  cp -n fuzz/corpus/$$name/* build-fuzz/corpus/$$name/ 2>/dev/null || true; \
	  echo "== $$f for $(FUZZ_SECONDS) s (log: build-fuzz/logs/$$name.log)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=build-fuzz/ \
	    build-fuzz/corpus/$$name > build-fuzz/logs/$$name.log 2>&1 || { tail -40 build-fuzz/logs/$$name.log; exit 1; }; \
	  grep -E "^#[0-9]+.*DONE|^stat::number_of_executed_units|^stat::peak_rss" build-fuzz/logs/$$name.log; \
	done

# The headless game on random input across every level of the standard set, in the sanitised test build.
soak: build-test
	./build-test/bin/brambulon-soak --frames $(SOAK_FRAMES) --seed $(SOAK_SEED) --data build-test/bin

# Every screen of the game, shot by a headless run of docs/screenshots/tour.script into docs/screenshots.
screenshots: build
	scripts/take-screenshots build/bin/brambulon

contact-sheet: build
	./build/bin/brambulon-contact-sheet build/bin build/contact-sheet.png

# One small picture of every level of the standard set, drawn by the game's renderer, labelled with its number and name.
level-sheet: build
	./build/bin/brambulon-level-sheet build/bin/Brambulon.lev build/bin build/levels.png

clean:
	rm -rf build build-test build-bench build-fuzz build-web
