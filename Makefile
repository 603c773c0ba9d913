# SPDX-License-Identifier: MIT
# Brevina: `make run` builds and starts the program, `make test` builds and
# runs every test, `make check` is the quick loop (one tree, its tests). Each
# first installs the Debian packages it needs that are missing: make run only
# what building and running the program need, the others the test tools too.

BUILD_DIR ?= build
SOFT_BUILD_DIR ?= build-soft
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
BARE_BUILD_DIR ?= build-bare
WEB_BUILD_DIR ?= build-web
WINDOWS_BUILD_DIR ?= build-windows
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# What building and running the program need from Debian (make run); libxcb
# makes the about window a tool window under X11; gettext's msgfmt compiles
# brevina-convert's catalogues (po/), and its xgettext collects their texts.
RUN_PACKAGES := cmake ninja-build g++ make pkg-config gettext \
                qt6-base-dev qt6-translations-l10n fonts-dejavu-core libxcb1-dev

# What the tests, benchmarks and packaging need besides (make check, make
# test): the windows' tests under a real window manager need openbox,
# xdotool, xrandr, xprop, xwininfo, a D-Bus session with the accessibility
# bus and Qt's GTK platform theme (for the dark theme's test); the second
# processor is emulated by qemu-user; the Windows compile check and the
# Windows build of brevina-convert need MinGW-w64, and its test Wine; the
# test of what a screen reader speaks needs Orca, speech-dispatcher and
# espeak-ng; brevina-convert's messages are tested in the Slovak locale,
# which `locales` builds (SLOVAK_LOCALE).
TEST_PACKAGES := locales python3 libbenchmark-dev xvfb xauth clang libclang-rt-14-dev dpkg-dev \
                 openbox xdotool x11-xserver-utils x11-utils qt6-gtk-platformtheme \
                 dbus-daemon dbus-bin at-spi2-core \
                 orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng \
                 appstream desktop-file-utils groff-base weston xwayland lintian \
                 qemu-user g++-mingw-w64-x86-64-posix wine wine64

# What the page needs (make web, make test-web): emscripten, and cwebp
# (webp) for its pictures; its tests drive chromium and firefox-esr from node
# through puppeteer-core, which npm installs. npm is a package of its own in
# Debian, but bundled with other builds of nodejs, which then conflict with
# Debian's: it is installed only when the command is missing.
WEB_PACKAGES := cmake ninja-build make emscripten webp nodejs chromium firefox-esr fonts-dejavu-core

# The processor emulated for the second run of the tests: one without AVX,
# so that Qt's and the C library's older code paths run.
EMULATED_CPU ?= Nehalem

# Another install on the machine (a desktop's updater) holds the package
# lock for a while: wait for it instead of failing the set-up.
APT_LOCK_WAIT := -o DPkg::Lock::Timeout=600

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# install_missing(PACKAGES): installs those of PACKAGES that are missing.
define install_missing
@missing=$$(for p in $(1); do \
    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
  done); \
if [ -n "$$missing" ]; then \
  echo "Installing:" $$missing; \
  $(SUDO) apt-get $(APT_LOCK_WAIT) update -qq && \
  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get $(APT_LOCK_WAIT) install -y -qq --no-install-recommends $$missing; \
fi
endef

# The project's own builds treat every warning as an error.
CMAKE_CHECKS := -DBREVINA_WERROR=ON
# The builds that exist only for their tests leave none out.
CMAKE_TEST_CHECKS := $(CMAKE_CHECKS) -DBREVINA_REQUIRE_TEST_TOOLS=ON
# The native builds' type; the page's build chooses its own.
NATIVE_BUILD := -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
# The core and brevina-convert alone, without Qt or the tests.
WITHOUT_QT := -DBREVINA_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DBREVINA_BUILD_BENCH=OFF \
              -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON

# Every build is one CMake tree, configured and built the same way; the
# builds differ only in their folder, their options and what they build.
# configure_tree(DIR,OPTIONS[,SOURCE[,CMAKE]]): configures DIR with Ninja
# from SOURCE (default: the program) by CMAKE (default: cmake; the fuzzers'
# tree names its compiler, the page's is configured under emcmake).
configure_tree = $(or $(4),cmake) -S $(or $(3),.) -B $(1) -G Ninja $(2)
# build_tree(DIR[,TARGETS]): builds all of DIR, or only TARGETS.
build_tree = cmake --build $(1) -j $(JOBS)$(if $(2), --target $(2))

.PHONY: all deps deps-test deps-web configure build run check test test-soft test-sanitize test-fuzz \
        test-bare test-emulated-cpu windows test-windows web test-web bench-web mutation-web clean

all: build

deps:
	$(call install_missing,$(RUN_PACKAGES))

# The Slovak locale of the converter's tests, built when the system lacks it.
SLOVAK_LOCALE := sk_SK.UTF-8

deps-test:
	$(call install_missing,$(RUN_PACKAGES) $(TEST_PACKAGES))
	@locale -a | grep -qix 'sk_SK\.utf-\?8' || { echo "Building the locale $(SLOVAK_LOCALE)"; \
	  $(SUDO) localedef -i sk_SK -c -f UTF-8 -A /usr/share/locale/locale.alias $(SLOVAK_LOCALE); }

deps-web:
	$(call install_missing,$(WEB_PACKAGES))
	@command -v npm >/dev/null 2>&1 || { $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends npm; }

# Whether configuring fails when a program the tests start is missing: off
# for make run and a plain build, on wherever the tests run, so that no check
# is ever left out without a word.
REQUIRE_TEST_TOOLS ?= OFF

configure: deps
	$(call configure_tree,$(BUILD_DIR),$(NATIVE_BUILD) $(CMAKE_CHECKS) -DBREVINA_REQUIRE_TEST_TOOLS=$(REQUIRE_TEST_TOOLS))

build: configure
	$(call build_tree,$(BUILD_DIR))

run: build
	./$(BUILD_DIR)/app/brevina

# The Debian package, $(BUILD_DIR)/brevina_<version>_<arch>.deb; install it with
# sudo apt install ./$(BUILD_DIR)/brevina_*.deb
.PHONY: package
package: deps-test build
	cd $(BUILD_DIR) && cpack

# The package checked as a distribution checks it; any tag, down to the
# pedantic ones, fails.
.PHONY: lint-package
lint-package: package
	lintian --pedantic --fail-on error,warning,info,pedantic $(BUILD_DIR)/brevina_*.deb

# The quick loop while editing: one tree, built, and its tests.
check: REQUIRE_TEST_TOOLS := ON
check: deps-test build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole run: the quick loop, the same tests on an emulated processor,
# then the other builds.
test: check
	$(MAKE) --no-print-directory test-emulated-cpu
	$(MAKE) --no-print-directory test-bare
	$(MAKE) --no-print-directory test-soft
	$(MAKE) --no-print-directory test-sanitize
	$(MAKE) --no-print-directory test-fuzz
	$(MAKE) --no-print-directory test-windows
	$(MAKE) --no-print-directory test-web

# The tests of $(BUILD_DIR) once more on an emulated processor of another
# generation, $(EMULATED_CPU), with qemu-user: pictures, blending and
# floating point that differ by processor fail here, not on a newcomer's
# machine. The tests labelled child-processes are left out: qemu-user cannot
# start the programs they start.
test-emulated-cpu: deps-test
	tests/emulated/run_on_emulated_processor.py $(BUILD_DIR) $(EMULATED_CPU) $(JOBS)

# The core and brevina-convert alone, as on a machine without Qt: Qt is
# hidden from CMake, and the converter built there must still convert.
test-bare: deps-test
	$(call configure_tree,$(BARE_BUILD_DIR),$(NATIVE_BUILD) $(WITHOUT_QT) $(CMAKE_CHECKS))
	$(call build_tree,$(BARE_BUILD_DIR))
	test "$$(./$(BARE_BUILD_DIR)/cli/brevina-convert 30,126)" = "1,00 €"

# The test suite once more with the core computing in the software extended
# format instead of on the x87 (no windows), so that every table of
# conversions passes on both.
test-soft: deps-test
	$(call configure_tree,$(SOFT_BUILD_DIR),$(NATIVE_BUILD) -DBREVINA_SOFT_EXTENDED=ON -DBREVINA_BUILD_GUI=OFF \
	  $(CMAKE_TEST_CHECKS))
	$(call build_tree,$(SOFT_BUILD_DIR))
	cd $(SOFT_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The core's and the converter's tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (no windows); any finding fails the run.
test-sanitize: deps-test
	$(call configure_tree,$(ASAN_BUILD_DIR),$(NATIVE_BUILD) -DBREVINA_SANITIZE=ON -DBREVINA_BUILD_GUI=OFF \
	  -DBREVINA_BUILD_BENCH=OFF $(CMAKE_TEST_CHECKS))
	$(call build_tree,$(ASAN_BUILD_DIR))
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for a short run (25 seconds) on its seed corpus; see
# tests/README.md for long runs.
test-fuzz: deps-test
	$(call configure_tree,$(FUZZ_BUILD_DIR),$(NATIVE_BUILD) -DBREVINA_FUZZ=ON -DBREVINA_BUILD_GUI=OFF \
	  -DBREVINA_BUILD_BENCH=OFF $(CMAKE_TEST_CHECKS),,CC=clang CXX=clang++ cmake)
	$(call build_tree,$(FUZZ_BUILD_DIR),fuzz_parse_display fuzz_paired_fields fuzz_converter fuzz_list_proposal)
	cd $(FUZZ_BUILD_DIR) && ctest -L fuzz --output-on-failure -j $(JOBS)

# brevina-convert for Windows x64, cross-built with Debian's MinGW-w64 as one
# static program: $(WINDOWS_BUILD_DIR)/cli/brevina-convert.exe.
windows: deps-test
	$(call configure_tree,$(WINDOWS_BUILD_DIR),$(NATIVE_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  $(WITHOUT_QT) $(CMAKE_CHECKS))
	$(call build_tree,$(WINDOWS_BUILD_DIR),brevina-convert)

# The Windows program under Wine (no display needed) gives the Linux
# program's bytes, messages and status on a plain list and on CRLF CSV
# lists. The first run creates Wine's prefix in the build folder (about
# 30 seconds); later runs reuse it.
test-windows: windows configure
	$(call build_tree,$(BUILD_DIR),brevina-convert)
	tests/windows/compare_under_wine.sh $(WINDOWS_BUILD_DIR)/cli/brevina-convert.exe \
	  $(BUILD_DIR)/cli/brevina-convert $(WINDOWS_BUILD_DIR)/wine-test

# The benchmarks in $(BUILD_DIR) (not part of `make test`): the core's
# conversion beside the C library's, one keystroke's handler chain beside the
# bare conversion, brevina-convert on generated price lists of one and two
# million lines; one table with the targets.
.PHONY: bench bench-startup bench-paste
bench: deps-test configure
	$(call build_tree,$(BUILD_DIR),brevina-bench brevina-convert)
	cmake --build $(BUILD_DIR) --target run-bench

# The program's start beside a minimal Qt window's under Xvfb, with the
# Slovak locale a user has (so the Qt translation is found): time to the
# mapped window and resident memory, medians of 21 starts each.
bench-startup: deps-test configure
	$(call build_tree,$(BUILD_DIR),brevina-startup-bench brevina brevina-minimal-window)
	LANG=sk_SK.UTF-8 LC_ALL= LANGUAGE= xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ./$(BUILD_DIR)/bench/brevina-startup-bench \
	  ./$(BUILD_DIR)/app/brevina ./$(BUILD_DIR)/bench/brevina-minimal-window

# Pastes of 1 MB and 10 MB into each amount field of the running program
# under Xvfb, beside the same paste into the core's in-memory fields and into
# a bare QLineEdit: time until the window answers, peak resident memory and
# processor use over 10 idle seconds afterwards; medians of 3 runs.
bench-paste: deps-test configure
	$(call build_tree,$(BUILD_DIR),brevina-paste-bench brevina brevina-minimal-window)
	LANG=sk_SK.UTF-8 LC_ALL= LANGUAGE= xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ./$(BUILD_DIR)/bench/brevina-paste-bench \
	  ./$(BUILD_DIR)/app/brevina ./$(BUILD_DIR)/bench/brevina-minimal-window

# The page: $(WEB_BUILD_DIR)/brevina.html, one self-contained file with the
# core compiled to WebAssembly, and $(WEB_BUILD_DIR)/app/, the same page to
# install from a web server (manifest, icons, service worker). Debian's emscripten runs its optimiser under
# the system node, which finds its acorn only on NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs
web: deps-web
	$(call configure_tree,$(WEB_BUILD_DIR),$(CMAKE_CHECKS),web,$(WEB_ENV) emcmake cmake)
	$(WEB_ENV) $(call build_tree,$(WEB_BUILD_DIR))

# puppeteer-core as tests/web/package-lock.json pins it; it drives Debian's
# browsers and downloads none.
tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	cd tests/web && npm ci --ignore-scripts --no-audit --no-fund

# The page in headless Chromium, then in Firefox ESR: typing, the menu, the
# about panel, the phone layout, no request and no console error, and price
# lists converted as the native brevina-convert converts them (node's test
# runner); the installable page from a local web server, online and off;
# axe-core's audit at six screen sizes, Lighthouse's (Chromium only, on
# CHROME_PATH through chrome-launcher) and the page's size.
WEB_TEST_ENV = BREVINA_PAGE=$(abspath $(WEB_BUILD_DIR))/brevina.html \
               BREVINA_APP=$(abspath $(WEB_BUILD_DIR))/app CHROME_PATH=/usr/bin/chromium \
               BREVINA_CONVERT=$(abspath $(BUILD_DIR))/cli/brevina-convert
test-web: REQUIRE_TEST_TOOLS := ON
test-web: deps-test web tests/web/node_modules/.package-lock.json configure
	$(call build_tree,$(BUILD_DIR),brevina-convert)
	cd tests/web && $(WEB_TEST_ENV) node --test --test-concurrency=1
	cd tests/web && $(WEB_TEST_ENV) BREVINA_BROWSER=firefox node --test --test-concurrency=1

# The page's time from navigation to the first conversion possible beside a
# bare page with two inputs, medians of 21 loads each, interleaved; and a
# price list of 2 000 000 lines converted in the page beside the native
# brevina-convert, medians of 5 runs each.
bench-web: deps-test web tests/web/node_modules/.package-lock.json configure
	$(call build_tree,$(BUILD_DIR),brevina-convert)
	$(WEB_TEST_ENV) node bench/web/startup.mjs
	$(WEB_TEST_ENV) node bench/web/price_list.mjs

# The page's scripts whose logic runs in node under Stryker (not part of
# `make test`): each mutant against the tests of tests/web/unit, the score
# per script, the report in $(WEB_BUILD_DIR)/mutation/index.html.
mutation-web: deps-web tests/web/node_modules/.package-lock.json
	tests/web/node_modules/.bin/stryker run tests/web/stryker.config.mjs --concurrency $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SOFT_BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(BARE_BUILD_DIR) \
	  $(WINDOWS_BUILD_DIR) $(WEB_BUILD_DIR)
