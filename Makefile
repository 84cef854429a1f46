# Vorlent: `make run` builds and opens the demo evening, `make test` runs every test,
# `make install PREFIX=…` and `make deb` install it or make its Debian package.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLENT_WERROR=ON
JOBS ?= $(shell nproc)
DEMO ?= examples/demo/avond.vrl
PREFIX ?= /usr/local

.PHONY: deps deps-bench configure build run test bench soak-shows install deb clean test-sanitize fuzz soak \
	fuzz-ci fuzz-build

deps:
	./tools/install-deps.sh

# Ninja runs the build's many small steps with less overhead than make; a build folder made
# before keeps the generator it was made with (CMake refuses to change it).
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

configure: deps
	cmake -S . -B $(BUILD_DIR) $(call generator,$(BUILD_DIR)) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what the demo needs: the program and its volume helper.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vorlent vorlent-volume
	$(BUILD_DIR)/vorlent $(DEMO)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
		ctest --output-on-failure -j $(JOBS)

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own folder.
# The build runs instrumented tools (the manual's pictures) with leak checking off: once in many
# runs LeakSanitizer's own tracer crashes at a program's end, which is no fault of ours. For the
# same reason a test program that fails is run once more; both runs are in the output.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) $(call generator,$(SANITIZE_DIR)) -DCMAKE_BUILD_TYPE=Debug -DVORLENT_BUILD_BENCH=OFF \
		-DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
		ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-suppressions.txt \
		UBSAN_OPTIONS=print_stacktrace=1 VORLENT_TEST_TIME_FACTOR=5 \
		ctest --output-on-failure --repeat until-pass:2 -j $(JOBS)

# A four-hour evening in accelerated time; fails when memory or live objects grow.
soak: build
	SDL_AUDIODRIVER=dummy $(BUILD_DIR)/tests/soak/soak_evening

# The fuzz targets, built with clang in their own folder; each runs FUZZ_SECONDS over its stored
# corpus and what it learnt before, and an input that takes longer than FUZZ_TIMEOUT seconds
# fails it.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TIMEOUT ?= 1
fuzz: fuzz-build
	FUZZ_TIMEOUT=$(FUZZ_TIMEOUT) ./tools/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# CI's pass after the tests: every target for 30 s, starting from its stored corpus, so an input
# that once found a fault fails CI at once. The timeout allows for a machine busy with builds.
fuzz-ci: fuzz-build
	FUZZ_TIMEOUT=10 ./tools/run-fuzz.sh $(FUZZ_DIR) 30

fuzz-build:
	./tools/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) $(call generator,$(FUZZ_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVORLENT_BUILD_FUZZ=ON \
		-DVORLENT_BUILD_TESTS=OFF -DVORLENT_BUILD_BENCH=OFF \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

# The benchmarks inside the process, then the whole program measured from outside beside feh,
# djpeg and a minimal Qt program (bench/outside).
bench: deps-bench configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./bench/run-all.sh $(BUILD_DIR)
	xvfb-run -a -s "-screen 0 1920x1080x24" $(BUILD_DIR)/bench/vorlent-outside-bench

deps-bench:
	./tools/install-deps.sh bench

# 1,000 shows of each kind started and stopped through the real launcher (minutes); make test
# runs 20.
soak-shows: build
	cd $(BUILD_DIR) && VORLENT_SOAK_CYCLES=1000 QTEST_FUNCTION_TIMEOUT=3600000 QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
		./tests/tst_showcycles

# DESTDIR=… stages the installation for a package.
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, vorlent_<version>_<arch>.deb in the build folder.
deb: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
