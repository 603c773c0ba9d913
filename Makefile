# Brevina: `make run` builds and starts the program, `make test` builds and
# runs every test. Both first install the Debian packages the build needs.

BUILD_DIR ?= build
SOFT_BUILD_DIR ?= build-soft
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# What the build, the tests and the tools need from Debian.
PACKAGES := cmake ninja-build g++ make python3 pkg-config \
            qt6-base-dev qt6-translations-l10n libbenchmark-dev \
            xvfb xauth fonts-dejavu-core

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test test-soft clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/app/brevina

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-soft

# The test suite once more with the core computing in the software extended
# format instead of on the x87 (no windows), so that every table of
# conversions passes on both.
test-soft: deps
	cmake -S . -B $(SOFT_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DBREVINA_SOFT_EXTENDED=ON -DBREVINA_BUILD_GUI=OFF
	cmake --build $(SOFT_BUILD_DIR) -j $(JOBS)
	cd $(SOFT_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SOFT_BUILD_DIR)
