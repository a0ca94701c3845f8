# Set-up and everyday commands. Each installs whatever Debian packages are missing first.
#   make run       build and start Velmora
#   make test      build and run every test
#   make sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#   make clang     the same tests built with Clang
#   make bench     build and run the benchmarks
#   make bench-hugename  what a 10 MiB name costs the entry window
#   make screenshots  render every window to docs/screenshots/

WERROR ?= OFF
JOBS ?= $(shell nproc)

.PHONY: deps build run test sanitize clang bench bench-hugename screenshots format clean

deps:
	@tools/install-deps.sh

build: deps
	@cmake --preset default -DVELMORA_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@build/app/velmora

test: build
	@ctest --preset default -j $(JOBS)

sanitize: deps
	@cmake --preset sanitize -DVELMORA_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

clang:
	@tools/install-deps.sh clang
	@cmake --preset clang -DVELMORA_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset clang -j $(JOBS)
	@ctest --preset clang -j $(JOBS)

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) --target velmora_bench
	@build-bench/bench/velmora_bench

bench-hugename: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) --target velmora_hugename_bench
	@QT_QPA_PLATFORM=offscreen build-bench/bench/velmora_hugename_bench

screenshots: build
	@QT_QPA_PLATFORM=offscreen build/tools/velmora_screenshots docs/screenshots

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build build-sanitize build-clang build-bench
