# deckwright: install the build and test dependencies, build, test.
# Every target runs as root on a Debian 12 machine.

BUILD_DIR ?= build
CHECK_DIR ?= build-check
TSAN_DIR  ?= build-tsan
ASAN_DIR  ?= build-asan
FUZZ_DIR  ?= build-fuzz
JOBS      ?= $(shell nproc)
# CTest's slots: the tests spend more than half their time waiting for the
# programs, servers and package managers they drive, so twice the cores keep
# the cores busy.
TEST_SLOTS ?= $(shell echo $$(( $(JOBS) * 2 )))

# Debian packages the build and the tests need.
DEB_PACKAGES := \
	cmake ninja-build g++ lld pkg-config git \
	libboost-filesystem-dev libboost-system-dev libboost-thread-dev \
	libboost-regex-dev libboost-program-options-dev libboost-date-time-dev libboost-dev \
	libtinyxml-dev libcurl4-openssl-dev libssl-dev librpm-dev libpam0g-dev zlib1g-dev \
	libgtest-dev libgmock-dev libbenchmark-dev libapt-pkg-dev \
	locales rpm dpkg-dev iproute2 util-linux procps curl strace \
	dnf python3-dnf createrepo-c apt-utils gnupg gpg-agent openssl python3 tinyproxy gzip \
	clang libclang-rt-14-dev wrk lighttpd libxml2-utils tmux less libpam-wrapper \
	libjs-prototype fonts-open-sans chromium chromium-driver python3-selenium

# Locales the message catalogue tests switch between. The tests also need a
# locale the system lacks: never add is_IS.UTF-8 here.
TEST_LOCALES := en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 en_GB.UTF-8 ar_EG.UTF-8 ar_SA.UTF-8 pt_BR.UTF-8 ja_JP.UTF-8 \
                cs_CZ.UTF-8 da_DK.UTF-8 ca_ES.UTF-8 el_GR.UTF-8 es_ES.UTF-8 fi_FI.UTF-8 \
                he_IL.UTF-8 it_IT.UTF-8 ko_KR.UTF-8 tr_TR.UTF-8 pt_PT.UTF-8

# The fuzz targets (every fuzz/<target>_fuzz.cpp, so that none is left out)
# and how long `make fuzz` runs each: long enough to go well beyond the
# corpus, as a finding may take a minute or more to come.
FUZZ_TARGETS := $(patsubst fuzz/%_fuzz.cpp,%,$(sort $(wildcard fuzz/*_fuzz.cpp)))
FUZZ_SECONDS ?= 120
# The string pool never frees (by design), so a long run of the targets that
# intern every name they read grows until libFuzzer's memory limit stops it,
# with no fault in the code: those run in slices of FUZZ_POOL_SLICE seconds,
# each a fresh process that starts from the corpus the slices before it grew.
FUZZ_POOL_TARGETS := dependency_text package_records
FUZZ_POOL_SLICE ?= 300

# Where `make test` writes the time each phase took (`make ci-time` prints it).
TIMES_FILE ?= $(ASAN_DIR)/phase-times.txt

.PHONY: all deps quiet-lighttpd build check-build check-configure optimised-program demo test tsan tsan-build tsan-run asan asan-build asan-run fuzz \
	fuzz-build fuzz-replay bench ci-time clean

all: build

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing && \
		case " $$missing " in *" lighttpd "*) $(MAKE) --no-print-directory quiet-lighttpd;; esac; \
	fi
	@need=""; for l in $(TEST_LOCALES); do \
		locale -a 2>/dev/null | grep -qix "$$(echo $$l | sed 's/UTF-8/utf8/')" || need="$$need $$l"; \
	done; \
	if [ -n "$$need" ]; then \
		for l in $$need; do \
			grep -q "^$$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$$l UTF-8" >> /etc/locale.gen; \
		done; \
		locale-gen >/dev/null; \
	fi

# lighttpd is only the benchmark's peer, which runs its binary with a
# configuration of its own on a loopback port: the service that Debian starts
# on installation is stopped and kept from starting at boot.
quiet-lighttpd:
	-@systemctl disable --now lighttpd.service >/dev/null 2>&1 || true
	-@invoke-rc.d lighttpd stop >/dev/null 2>&1 || true
	-@update-rc.d lighttpd disable >/dev/null 2>&1 || true

# The optimised build that operators run and the benchmarks measure: the
# libraries, the program and the benchmarks, without the tests.
build:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECKWRIGHT_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The optimised build as `make test` checks it: the same tree and flags as
# `build`, less the debug information. That changes no warning and was about
# a third of its compile. The benchmarks are left to `make build` (the
# README's first command builds them, and `make bench` runs them): on two
# cores they were a twelfth of `make test`'s compile. It also runs the tests
# of what the program asks of the C library's allocator, which the sanitizer
# trees replace.
check-build: check-configure
	cmake --build $(CHECK_DIR) -j $(JOBS)
	cd $(CHECK_DIR) && $(CURDIR)/tests/with_private_home.sh ctest -L allocator \
		--output-on-failure --no-tests=error

check-configure:
	cmake -S . -B $(CHECK_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DDECKWRIGHT_TESTS=OFF -DDECKWRIGHT_BENCH=OFF \
		-DDECKWRIGHT_ALLOCATOR_TESTS=ON

# The optimised program of that tree, which the sanitizer tree's tables of
# package states run (tests/CMakeLists.txt, DECKWRIGHT_OPTIMISED_PROGRAM):
# brought up to date before the sanitizer tree is built, so that they never
# run an older one.
optimised-program: check-configure
	cmake --build $(CHECK_DIR) -j $(JOBS) --target deckwright

# The program's main job on the bundled sample mirror, without touching this
# machine: the mirror's packages built, signed and served on 127.0.0.1, and
# deckwright listing, installing and listing again inside a throwaway root
# that is removed at the end.
demo: build
	$(BUILD_DIR)/examples/deckwright_demo

# Every check, each once: the optimised build with GCC (warnings are errors
# at -O2), every test under AddressSanitizer and UBSan in a clang tree (the
# real-system tests and the replay of every fuzz corpus among them, and the
# code warning-free with clang too), the concurrency tests under
# ThreadSanitizer. The time of each phase is printed last.
test: deps
	@rm -f $(TIMES_FILE)
	@$(call timed,build,$(MAKE) --no-print-directory check-build)
	@$(call timed,asan-build,$(MAKE) --no-print-directory asan-build)
	@$(call timed,asan-tests,$(MAKE) --no-print-directory asan-run)
	@$(call timed,tsan-build,$(MAKE) --no-print-directory tsan-build)
	@$(call timed,tsan-tests,$(MAKE) --no-print-directory tsan-run)
	@$(MAKE) --no-print-directory ci-time

# timed(<phase>,<command>): runs the command and appends "<phase> <seconds>"
# to TIMES_FILE, also when it fails (the failure still stops `make test`).
timed = start=$$(date +%s); $(2); rc=$$?; mkdir -p $(dir $(TIMES_FILE)); \
	echo "$(1) $$(( $$(date +%s) - start ))" >> $(TIMES_FILE); exit $$rc

ci-time:
	@if [ -f $(TIMES_FILE) ]; then \
		awk '{ printf "phase %-12s %5d s\n", $$1, $$2; total += $$2 } \
		     END { printf "phase %-12s %5d s (%d min %d s)\n", "total", total, total / 60, total % 60 }' \
		     $(TIMES_FILE); \
	else echo "no phase times yet: run make test"; fi

# The concurrency tests under ThreadSanitizer, built with clang (with the
# libraries they use: the AddressSanitizer tree builds every one with clang).
tsan-build:
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDECKWRIGHT_TSAN=ON \
		-DDECKWRIGHT_LIBRARY_PCH=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(TSAN_DIR) -j $(JOBS) --target concurrency_tests

tsan-run:
	@cd $(TSAN_DIR) && { $(CURDIR)/tests/with_private_home.sh ctest --output-on-failure \
		-j $(TEST_SLOTS) --timeout 600 -L concurrency -O ctest-output.log; status=$$?; $(CURDIR)/tests/report_skips.sh .; \
		exit $$status; }

tsan: tsan-build tsan-run

# Every test under AddressSanitizer and UBSan, and every fuzz corpus replayed
# through the same instrumented code (label "fuzz"). Built with clang, so
# every library and test also compiles warning-free with clang. Both sanitizer
# trees give the libraries a precompiled header of standard headers
# (cmake/Layers.cmake); the optimised build, without it, is the one that
# shows a merged unit that leaves out an include. The tables of cut package
# states run the optimised program instead of the instrumented one.
asan-build: optimised-program
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDECKWRIGHT_ASAN=ON \
		-DDECKWRIGHT_LIBRARY_PCH=ON -DCMAKE_CXX_COMPILER=clang++ \
		-DDECKWRIGHT_OPTIMISED_PROGRAM=$(CURDIR)/$(CHECK_DIR)/installer/deckwright
	cmake --build $(ASAN_DIR) -j $(JOBS)

# Ends with the number of skipped tests and the reason each gave. The tests
# run with a home folder of their own, which must stay empty.
asan-run:
	@cd $(ASAN_DIR) && { $(CURDIR)/tests/with_private_home.sh ctest --output-on-failure \
		-j $(TEST_SLOTS) --timeout 600 -O ctest-output.log; status=$$?; $(CURDIR)/tests/report_skips.sh .; exit $$status; }

asan: asan-build asan-run

# Just the fuzz corpora, replayed in the AddressSanitizer/UBSan tree.
fuzz-replay: asan-build
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600 -L fuzz

# The libFuzzer targets, built with clang.
fuzz-build:
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
		-DDECKWRIGHT_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, stopping at the first finding: run it
# before a change to a parser (or to what writes what a parser reads back)
# lands; `make test` only replays the corpora. New inputs go to
# $(FUZZ_DIR)/corpus/, crashing ones to $(FUZZ_DIR)/findings/: copy a finding
# into fuzz/corpus/<target>/ once it is fixed.
fuzz: fuzz-build
	@mkdir -p $(FUZZ_DIR)/findings
	@for t in $(FUZZ_TARGETS); do \
		echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
		mkdir -p $(FUZZ_DIR)/corpus/$$t; \
		slice=$(FUZZ_SECONDS); \
		case " $(FUZZ_POOL_TARGETS) " in *" $$t "*) slice=$(FUZZ_POOL_SLICE);; esac; \
		left=$(FUZZ_SECONDS); \
		while [ $$left -gt 0 ]; do \
			run=$$slice; [ $$run -gt $$left ] && run=$$left; \
			$(FUZZ_DIR)/fuzz/fuzz_$$t -max_total_time=$$run -max_len=8192 \
				-close_fd_mask=3 -print_final_stats=1 \
				-artifact_prefix=$(FUZZ_DIR)/findings/$$t- \
				$(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t || exit 1; \
			left=$$((left - run)); \
		done; \
	done

bench: build
	cmake --build $(BUILD_DIR) --target benchmarks
	for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR) $(CHECK_DIR) $(TSAN_DIR) $(ASAN_DIR) $(FUZZ_DIR)
