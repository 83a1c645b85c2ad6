# The project's own commands. Each one first makes sure the Debian packages are there.
JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan
ARGS ?=

.PHONY: play test bench build package deps clean format

deps:
	@scripts/deps

# Our own builds make warnings errors (TT_WERROR); a user's or packager's configure does not.
CONFIGURE_RELEASE = cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_WERROR=ON >/dev/null

build: deps
	@$(CONFIGURE_RELEASE)
	@cmake --build $(RELEASE) -j $(JOBS)

# Opens the window on a short game (ARGS="--mode long" for another). Without a display it says so.
# Builds only the game and its assets, not the tests.
play: deps
	@$(CONFIGURE_RELEASE)
	@cmake --build $(RELEASE) -j $(JOBS) --target tottertop
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "tottertop: no display to open a window on; try xvfb-run -a make play, or $(RELEASE)/tottertop --headless --scene 1"; \
	else \
	  $(RELEASE)/tottertop --scene 1 --mode short $(ARGS); \
	fi

test: deps
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON -DTT_WERROR=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(RELEASE)/tottertop_bench --benchmark_out=$(RELEASE)/bench.json --benchmark_out_format=json

# A Debian package of the release build: $(RELEASE)/tottertop_<version>_<arch>.deb
package: build
	@cd $(RELEASE) && cpack -G DEB

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
