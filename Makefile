# Set-up and everyday commands. Each first installs whatever Debian packages it needs that are
# missing, and only those (tools/install-deps.sh).
#   make run          build the program alone and start Velmora
#   make test         build and run every test
#   make sanitize     the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#   make clang        the same tests built with Clang
#   make bench        build and run the benchmarks
#   make bench-ui     time Velmora's start and windows, beside a bare Qt frame
#   make bench-hugename  what a 10 MiB name costs the entry window
#   make bench-paste  what a paste of a full box costs, beside stock Qt boxes
#   make bench-orca   what a screen reader's user waits for, beside the plain Qt twin
#   make package      build the Debian package, build-package/velmora_*.deb
#   make screenshots  render every window to docs/screenshots/

WERROR ?= OFF
# The builds below are make run from make: without this each prints every directory it enters.
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)

# The default build, with the tests (ON) or without them (OFF).
configure = cmake --preset default -DVELMORA_WERROR=$(WERROR) -DBUILD_TESTING=$(1) >/dev/null

.PHONY: run build test sanitize clang bench bench-ui bench-hugename bench-paste bench-orca package screenshots format clean

run:
	@tools/install-deps.sh program
	@$(call configure,OFF)
	@cmake --build --preset default -j $(JOBS) --target velmora
	@build/app/velmora

build:
	@tools/install-deps.sh program tests
	@$(call configure,ON)
	@cmake --build --preset default -j $(JOBS)

test: build
	@ctest --preset default -j $(JOBS)

sanitize:
	@tools/install-deps.sh program tests
	@cmake --preset sanitize -DVELMORA_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

clang:
	@tools/install-deps.sh program tests clang
	@cmake --preset clang -DVELMORA_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset clang -j $(JOBS)
	@ctest --preset clang -j $(JOBS)

bench:
	@tools/install-deps.sh program bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) --target velmora_bench
	@build-bench/bench/velmora_bench

# On the display the environment gives, or on a private X server where there is none.
bench-ui:
	@tools/install-deps.sh program bench-ui
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) --target velmora_uibench
	@$(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24") build-bench/bench/velmora_uibench

bench-hugename:
	@tools/install-deps.sh program bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) --target velmora_hugename_bench
	@QT_QPA_PLATFORM=offscreen build-bench/bench/velmora_hugename_bench

bench-paste:
	@tools/install-deps.sh program bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) --target velmora_pastecost_bench
	@QT_QPA_PLATFORM=offscreen build-bench/bench/velmora_pastecost_bench

# The plain Qt twin of the windows, the floor the program is measured against, built outside its
# own folder. ORCA_RUNS sets the rounds (7).
PERF_TWIN ?= $(firstword $(wildcard ../shared/perf-twin ../../shared/perf-twin))
ORCA_RUNS ?= 7
bench-orca:
	@tools/install-deps.sh program tests bench-orca
	@[ -n "$(PERF_TWIN)" ] || { echo "make bench-orca: set PERF_TWIN to the twin's folder" >&2; exit 2; }
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) --target velmora
	@cmake -S $(PERF_TWIN) -B build-twin -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-twin -j $(JOBS)
	@bench/orca_latency.py --velmora build-bench/app/velmora --twin build-twin/velmora_twin \
	    --runs $(ORCA_RUNS) --events

# One commit gives one package, to the byte, wherever and whenever it is built: every time in it is
# the commit's (the changelog's outside a git clone), for CPack's archive members and the files in
# them (SOURCE_DATE_EPOCH) and for the files rcc compiles into the program. CPack gives the
# archive's members the modes the umask gave them on disk, so the umask is fixed as well. Nothing
# would redo rcc's output for a new time alone, so a tree built at another time starts afresh.
package: export SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l packaging/changelog -STimestamp)
package: export QT_RCC_SOURCE_DATE_OVERRIDE ?= $(SOURCE_DATE_EPOCH)
package:
	@tools/install-deps.sh program package
	@[ "$$(cat build-package/source-date-epoch 2>/dev/null)" = "$$SOURCE_DATE_EPOCH" ] || rm -rf build-package
	@cmake --preset package -DVELMORA_WERROR=$(WERROR) >/dev/null
	@echo "$$SOURCE_DATE_EPOCH" >build-package/source-date-epoch
	@umask 022 && cmake --build --preset package -j $(JOBS) --target package

screenshots:
	@tools/install-deps.sh program
	@$(call configure,OFF)
	@cmake --build --preset default -j $(JOBS) --target velmora_screenshots
	@LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen build/tools/velmora_screenshots docs/screenshots

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build build-sanitize build-clang build-bench build-package
