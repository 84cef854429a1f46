# Vorlent: `make run` builds and opens the demo evening, `make test` runs every test,
# `make install PREFIX=…` and `make deb` install it or make its Debian package.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLENT_WERROR=ON
JOBS ?= $(shell nproc)
DEMO ?= examples/demo/avond.vrl
PREFIX ?= /usr/local

.PHONY: deps configure build run test bench soak-shows install deb clean

deps:
	./tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/vorlent $(DEMO)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
		ctest --output-on-failure -j $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./bench/run-all.sh $(BUILD_DIR)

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
