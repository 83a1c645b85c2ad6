# The project's own commands. Each one first makes sure the Debian packages are there.
JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan
ARGS ?=

.PHONY: play test test-clang fuzz soak bench build package package-check package-install-check deps clean format hostile web \
  serve-web test-web bench-web

# Everything a developer uses; `make play` installs only what playing needs (scripts/deps says which).
deps:
	@scripts/deps test

# The test builds (make test, make test-clang, CI) make warnings errors (TT_WERROR): they compile every
# source the release build does. The release build, which a player makes with `make play`, is a
# user's configure and does not, so a newer compiler's new warning never stops anyone from playing.
CONFIGURE_RELEASE = cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_WERROR=OFF

build: deps
	@$(CONFIGURE_RELEASE) -DTT_TESTS=ON >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS)

# Opens the window on the menu (ARGS="--mode long" goes straight into a game). Builds the game and its
# assets, not the tests, after installing only what that needs. Without a display it says so and fails,
# so that a script can tell.
play:
	@scripts/deps play
	@$(CONFIGURE_RELEASE) -DTT_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) --target tottertop
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "tottertop: no display to open a window on; try xvfb-run -a make play, or $(RELEASE)/tottertop --headless" >&2; \
	  exit 1; \
	fi
	@$(RELEASE)/tottertop $(ARGS)

test: deps
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_WERROR=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

# The same tests built with clang 14 (an Android build uses clang). No sanitizers here: `make test` runs
# them with GCC, and CI runs both.
CLANG := build/clang
test-clang: deps
	@cmake -S . -B $(CLANG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTT_WERROR=ON \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build $(CLANG) -j $(JOBS)
	@cd $(CLANG) && ctest --output-on-failure -j $(JOBS)

# libFuzzer on the preference file, the games file and the command line, FUZZ_SECONDS each (clang,
# ASan, UBSan). Seeds come from fuzz/corpus/; what the fuzzers add goes to build/fuzz/corpus/; an input
# that breaks a check is kept in fuzz/regressions/, which the tests replay: commit it with the fix.
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
FUZZERS := prefs_reader games_reader command_line
fuzz: deps
	@cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_FUZZ=ON -DTT_TESTS=OFF \
	  -DTT_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZERS))
	@for f in $(FUZZERS); do \
	  mkdir -p $(FUZZ)/corpus/$$f fuzz/regressions/$$f; \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s"; \
	  $(FUZZ)/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=fuzz/regressions/$$f/ $(FUZZ)/corpus/$$f fuzz/corpus/$$f 2>$(FUZZ)/$$f.log \
	    || { tail -n 30 $(FUZZ)/$$f.log; exit 1; }; \
	  grep -E "stat::number_of_executed_units|Done" $(FUZZ)/$$f.log | tr '\n' ' '; echo; \
	done

# The long form of the crash test: the real game killed with SIGKILL at random moments of autoplay games
# KILLS times (default 500) on one data folder, checked after every kill, and CARD_KILLS times (default
# 200) in the 1.5 s after a game's end, where a game whose card appeared must be found counted (see
# docs/saved-files.md). Then SEEDS autoplay games of each mode (default 2000: short, long, endless for 10
# minutes, measured) on a release build, JOBS at once: every finite game ends within 10 simulated minutes
# and no endless game's counter stands still; the slowest seeds are listed (scripts/soak-games). The games
# take about 80 minutes with JOBS=3 (6,000 finite games in 23, an endless one 5 s of a core each), about
# 16 on 15 free cores.
KILLS ?= 500
CARD_KILLS ?= 200
SEEDS ?= 2000
soak: deps
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_WERROR=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@TT_SOAK_KILLS=$(KILLS) TT_SOAK_CARD_KILLS=$(CARD_KILLS) $(ASAN)/tottertop_tests --gtest_filter='KillSoak.*'
	@$(CONFIGURE_RELEASE) -DTT_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) --target tottertop
	@JOBS=$(JOBS) scripts/soak-games $(RELEASE)/tottertop $(SEEDS)

# The long form of the hostile-input test: 100,000 swipes of NaN, infinities and huge values through the
# pointer into a game, under the sanitizers (SWIPES=N for another count).
SWIPES ?= 100000
hostile: deps
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_WERROR=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@TT_HOSTILE_SWIPES=$(SWIPES) $(ASAN)/tottertop_tests --gtest_filter='HostileSwipes.*'

bench: build
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
	  xvfb-run -a $(RELEASE)/tottertop_bench --table-out=$(RELEASE)/bench.json $(ARGS); \
	else \
	  $(RELEASE)/tottertop_bench --table-out=$(RELEASE)/bench.json $(ARGS); \
	fi

# A Debian package, build/package/tottertop_<version>_<arch>.deb: a release build of the game alone (no
# tests), with the binary in /usr/games as Debian keeps games. `lintian build/package/*.deb` checks it.
# Built with Debian's hardening flags, as a Debian build of it would be.
PACKAGE := build/package
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package:
	@scripts/deps package
	@cmake -S . -B $(PACKAGE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTT_WERROR=ON -DTT_TESTS=OFF \
	  -DTT_INSTALL_BINDIR=games -DTT_INSTALL_DATADIR=share/games/tottertop -DCMAKE_INSTALL_PREFIX=/usr \
	  -DTT_SYSTEM_TEXT_FONT=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)" >/dev/null
	@cmake --build $(PACKAGE) -j $(JOBS)
	@cpack -G DEB --config $(PACKAGE)/CPackConfig.cmake -B $(abspath $(PACKAGE))

# Judges the package as a distribution would, with Debian's own tools, installed for this target only:
# lintian (a tag of warning or error fails it; informational ones are listed), desktop-file-validate on
# the desktop entry and appstreamcli on the AppStream metainfo (anything either says fails it).
CHECK := $(PACKAGE)/check
package-check: package
	@scripts/deps package-check
	@lintian --fail-on error,warning --display-info $(PACKAGE)/tottertop_*.deb
	@rm -rf $(CHECK) && mkdir -p $(CHECK) && dpkg-deb -x $(PACKAGE)/tottertop_*.deb $(CHECK)
	@out=$$(desktop-file-validate $(CHECK)/usr/share/applications/tottertop.desktop 2>&1); \
	  if [ -n "$$out" ]; then echo "$$out"; exit 1; fi
	@appstreamcli validate --no-net --pedantic $(CHECK)/usr/share/metainfo/*.metainfo.xml
	@echo "package-check: lintian, desktop-file-validate and appstreamcli have nothing to say"

# Installs the package with apt on a bare Debian 12 (debootstrap'ed once into build/cache/, then copied
# for each check) and plays it there: --version, a headless menu run with the bot, a whole short game.
package-install-check: package
	@scripts/deps package-install-check
	@scripts/package-install-check $(PACKAGE)/tottertop_*.deb build/cache/debian-12-root

# The browser build (README: "In a browser"): build/web/ holds the page, ready for any static host.
# The host tools make the assets; the libraries come from Debian's sources, built once and cached
# outside the clone (scripts/web-libs); only the game is built here.
HOST := build/host
WEB := build/web
WEB_BUILD := build/web-build
export NODE_PATH := /usr/share/nodejs
web:
	@scripts/deps web
	@cmake -S tools -B $(HOST) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTT_WERROR=ON >/dev/null
	@cmake --build $(HOST) -j $(JOBS)
	@# Libraries built anew (a new version) are new folders: the game's build then starts afresh.
	@roots=$$(JOBS=$(JOBS) scripts/web-libs | paste -sd ';') && \
	  { [ "$$(cat $(WEB_BUILD)/.roots 2>/dev/null)" = "$$roots" ] || rm -rf $(WEB_BUILD); } && \
	  mkdir -p $(WEB_BUILD) && echo "$$roots" >$(WEB_BUILD)/.roots && \
	  emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTT_WERROR=ON -DTT_TESTS=OFF \
	    -DTT_HOST_ASSETS=$(abspath $(HOST))/assets "-DCMAKE_FIND_ROOT_PATH=$$roots" \
	    -DTT_WEB_OUT=$(abspath $(WEB)) >$(WEB_BUILD).configure.log 2>&1 || \
	  { tail -n 30 $(WEB_BUILD).configure.log; exit 1; }
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves build/web on 127.0.0.1 (ARGS="--port 9000", or "--bind 0.0.0.0" to try it from a phone).
serve-web: web
	@scripts/serve-web --dir $(WEB) $(ARGS)

# The browser tests: Debian's chromium, headless, with a phone's screen, driven by puppeteer-core
# (tests/web/package-lock.json); the native game draws the reference picture.
test-web: web
	@$(CONFIGURE_RELEASE) -DTT_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) --target tottertop
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@cd tests/web && TT_WEB_DIR=$(abspath $(WEB)) TT_NATIVE=$(abspath $(RELEASE))/tottertop \
	  node --test --test-concurrency=1 browser.test.js

# The browser build's figures (docs/performance.md): sizes, start, frame times, memory over an endless
# game (ENDLESS_MINUTES, default 30).
ENDLESS_MINUTES ?= 30
bench-web: web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@cd tests/web && TT_WEB_DIR=$(abspath $(WEB)) node bench.js --endless-minutes $(ENDLESS_MINUTES)

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
