# deckwright: install the build and test dependencies, build, test.
# Every target runs as root on a Debian 12 machine.

BUILD_DIR ?= build
TSAN_DIR  ?= build-tsan
ASAN_DIR  ?= build-asan
JOBS      ?= $(shell nproc)

# Debian packages the build and the tests need.
DEB_PACKAGES := \
	cmake ninja-build g++ pkg-config git \
	libboost-filesystem-dev libboost-system-dev libboost-thread-dev \
	libboost-regex-dev libboost-program-options-dev libboost-date-time-dev libboost-dev \
	libtinyxml-dev libcurl4-openssl-dev libssl-dev librpm-dev libpam0g-dev zlib1g-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	locales rpm dpkg-dev iproute2 util-linux procps \
	dnf python3-dnf createrepo-c apt-utils gnupg gpg-agent openssl python3 tinyproxy gzip

# Locales the message catalogue tests switch between. The tests also need a
# locale the system lacks: never add is_IS.UTF-8 here.
TEST_LOCALES := en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 en_GB.UTF-8 ar_EG.UTF-8 ar_SA.UTF-8 pt_BR.UTF-8 ja_JP.UTF-8 \
                cs_CZ.UTF-8 da_DK.UTF-8 ca_ES.UTF-8 el_GR.UTF-8 it_IT.UTF-8

.PHONY: all deps build test tsan tsan-build asan asan-build bench clean

all: build

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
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

build:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: deps build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600
	$(MAKE) tsan
	$(MAKE) asan

# The concurrency tests again under ThreadSanitizer.
tsan-build:
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDECKWRIGHT_TSAN=ON
	cmake --build $(TSAN_DIR) -j $(JOBS)

tsan: tsan-build
	cd $(TSAN_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600 -L concurrency

# Every test again under AddressSanitizer and UBSan.
asan-build:
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDECKWRIGHT_ASAN=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

asan: asan-build
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	cmake --build $(BUILD_DIR) --target benchmarks
	for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR) $(TSAN_DIR) $(ASAN_DIR)
