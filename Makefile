# The project's own commands. Each one first makes sure the Debian packages are there.
JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan
ARGS ?=

.PHONY: play test bench build deps clean format

deps:
	@scripts/deps

build: deps
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS)

play: build
	@echo "tottertop: no window yet; running the game scene headless for 10 simulated seconds"
	@$(RELEASE)/tottertop --headless --scene 1 --seconds 10 $(ARGS)

test: deps
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTT_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(RELEASE)/tottertop_bench --benchmark_out=$(RELEASE)/bench.json --benchmark_out_format=json

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
