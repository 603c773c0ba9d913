# SPDX-License-Identifier: MIT
# Brevina: `make run` builds and starts the program, `make test` builds and
# runs every test, `make check` is the quick loop (one tree, its tests). All
# first install the Debian packages the build needs.

BUILD_DIR ?= build
SOFT_BUILD_DIR ?= build-soft
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
BARE_BUILD_DIR ?= build-bare
WEB_BUILD_DIR ?= build-web
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# What the build, the tests and the tools need from Debian. The windows'
# tests under a real window manager (test_window_manager) need openbox,
# xdotool, xrandr and a D-Bus session with the accessibility bus. The page
# (make web) is built with emscripten and cwebp (webp), and its tests drive
# chromium and firefox-esr from node through puppeteer-core, which npm installs. npm is a
# package of its own in Debian, but bundled with other builds of nodejs, which
# then conflict with Debian's: it is installed only when the command is
# missing.
PACKAGES := cmake ninja-build g++ make python3 pkg-config \
            qt6-base-dev qt6-translations-l10n libbenchmark-dev \
            xvfb xauth fonts-dejavu-core clang libclang-rt-14-dev dpkg-dev libxcb1-dev \
            openbox xdotool x11-xserver-utils dbus-daemon dbus-bin at-spi2-core \
            appstream desktop-file-utils groff-base weston xwayland lintian \
            emscripten webp nodejs chromium firefox-esr

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# The project's own builds treat every warning as an error.
CMAKE_CHECKS := -DBREVINA_WERROR=ON

.PHONY: all deps configure build run check test test-soft test-sanitize test-fuzz test-bare web test-web bench-web clean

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
	@command -v npm >/dev/null 2>&1 || { $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends npm; }

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_CHECKS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/app/brevina

# The Debian package, $(BUILD_DIR)/brevina_1.0.0.0_<arch>.deb; install it with
# sudo apt install ./$(BUILD_DIR)/brevina_*.deb
.PHONY: package
package: build
	cd $(BUILD_DIR) && cpack

# The package checked as a distribution checks it; any tag, down to the
# pedantic ones, fails.
.PHONY: lint-package
lint-package: package
	lintian --pedantic --fail-on error,warning,info,pedantic $(BUILD_DIR)/brevina_*.deb

# The quick loop while editing: one tree, built, and its tests.
check: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole run: the quick loop, then the other builds.
test: check
	$(MAKE) --no-print-directory test-bare
	$(MAKE) --no-print-directory test-soft
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory test-fuzz
	$(MAKE) --no-print-directory test-web

# The core and brevina-convert alone, as on a machine without Qt: Qt is
# hidden from CMake, and the converter built there must still convert.
test-bare: deps
	cmake -S . -B $(BARE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DBREVINA_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DBREVINA_BUILD_BENCH=OFF \
	  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON $(CMAKE_CHECKS)
	cmake --build $(BARE_BUILD_DIR) -j $(JOBS)
	test "$$(./$(BARE_BUILD_DIR)/cli/brevina-convert 30,126)" = "1,00 €"

# The test suite once more with the core computing in the software extended
# format instead of on the x87 (no windows), so that every table of
# conversions passes on both.
test-soft: deps
	cmake -S . -B $(SOFT_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DBREVINA_SOFT_EXTENDED=ON -DBREVINA_BUILD_GUI=OFF $(CMAKE_CHECKS)
	cmake --build $(SOFT_BUILD_DIR) -j $(JOBS)
	cd $(SOFT_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The core's and the converter's tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (no windows); any finding fails the run.
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DBREVINA_SANITIZE=ON -DBREVINA_BUILD_GUI=OFF -DBREVINA_BUILD_BENCH=OFF $(CMAKE_CHECKS)
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for a short run (25 seconds) on its seed corpus; see
# the README for long runs.
test-fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DBREVINA_FUZZ=ON -DBREVINA_BUILD_GUI=OFF -DBREVINA_BUILD_BENCH=OFF $(CMAKE_CHECKS)
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_parse_display fuzz_paired_fields fuzz_converter
	cd $(FUZZ_BUILD_DIR) && ctest -L fuzz --output-on-failure -j $(JOBS)

# The benchmarks in $(BUILD_DIR) (not part of `make test`): the core's
# conversion beside the C library's, one keystroke's handler chain beside the
# bare conversion, brevina-convert on generated price lists of one and two
# million lines; one table with the targets.
.PHONY: bench bench-startup bench-paste
bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target brevina-bench brevina-convert
	cmake --build $(BUILD_DIR) --target run-bench

# The program's start beside a minimal Qt window's under Xvfb, with the
# Slovak locale a user has (so the Qt translation is found): time to the
# mapped window and resident memory, medians of 21 starts each.
bench-startup: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target brevina-startup-bench brevina brevina-minimal-window
	LANG=sk_SK.UTF-8 LC_ALL= LANGUAGE= xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ./$(BUILD_DIR)/bench/brevina-startup-bench \
	  ./$(BUILD_DIR)/app/brevina ./$(BUILD_DIR)/bench/brevina-minimal-window

# Pastes of 1 MB and 10 MB into each amount field of the running program
# under Xvfb, beside the same paste into the core's in-memory fields and into
# a bare QLineEdit: time until the window answers, peak resident memory and
# processor use over 10 idle seconds afterwards; medians of 3 runs.
bench-paste: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target brevina-paste-bench brevina brevina-minimal-window
	LANG=sk_SK.UTF-8 LC_ALL= LANGUAGE= xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ./$(BUILD_DIR)/bench/brevina-paste-bench \
	  ./$(BUILD_DIR)/app/brevina ./$(BUILD_DIR)/bench/brevina-minimal-window

# The page: $(WEB_BUILD_DIR)/brevina.html, one self-contained file with the
# core compiled to WebAssembly. Debian's emscripten runs its optimiser under
# the system node, which finds its acorn only on NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs
web: deps
	$(WEB_ENV) emcmake cmake -S web -B $(WEB_BUILD_DIR) -G Ninja $(CMAKE_CHECKS)
	$(WEB_ENV) cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

# puppeteer-core as tests/web/package-lock.json pins it; it drives Debian's
# chromium and downloads no browser.
tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	cd tests/web && npm ci --ignore-scripts --no-audit --no-fund

# The page in headless Chromium, then in Firefox ESR: typing, the menu, the
# about panel, the phone layout, no request and no console error (node's
# test runner).
test-web: web tests/web/node_modules/.package-lock.json
	cd tests/web && BREVINA_PAGE=$(abspath $(WEB_BUILD_DIR))/brevina.html \
	  node --test --test-concurrency=1
	cd tests/web && BREVINA_PAGE=$(abspath $(WEB_BUILD_DIR))/brevina.html BREVINA_BROWSER=firefox \
	  node --test --test-concurrency=1

# The page's time from navigation to the first conversion possible beside a
# bare page with two inputs, medians of 21 loads each, interleaved.
bench-web: web tests/web/node_modules/.package-lock.json
	BREVINA_PAGE=$(abspath $(WEB_BUILD_DIR))/brevina.html node bench/web/startup.mjs

clean:
	rm -rf $(BUILD_DIR) $(SOFT_BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(BARE_BUILD_DIR) $(WEB_BUILD_DIR)
