# Thin wrapper over scripts/ and CMake. `make run` and `make test` each do the whole set-up on a fresh machine.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: run test bench fuzz contact-sheet screenshots deps build build-test clean

deps:
	@scripts/setup-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAMBULON_TESTS=OFF
	cmake --build build -j$(JOBS)

run: build
	./build/bin/brambulon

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

# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS on a scratch copy of its seed corpus.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAMBULON_TESTS=OFF -DBRAMBULON_FUZZ=ON
	cmake --build build-fuzz -j$(JOBS)
	@for f in build-fuzz/bin/fuzz_*; do \
	  name=$${f##*/fuzz_}; mkdir -p build-fuzz/corpus/$$name; \
	  cp -n fuzz/corpus/$$name/* build-fuzz/corpus/$$name/ 2>/dev/null || true; \
	  echo "== $$f for $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build-fuzz/corpus/$$name || exit 1; \
	done

# Every screen of the game, shot by a headless run of docs/screenshots/tour.script into docs/screenshots.
screenshots: build
	scripts/take-screenshots build/bin/brambulon

contact-sheet: build
	./build/bin/brambulon-contact-sheet build/bin build/contact-sheet.png

clean:
	rm -rf build build-test build-bench build-fuzz
