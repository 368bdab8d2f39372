# The front door: each target installs what is missing and builds what it needs.
JOBS ?= $(shell nproc)
PRESET ?= release
BUILD := build/$(PRESET)

.PHONY: run build test test-asan test-tsan bench reference format configure clean

run: build
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY),)
	$(BUILD)/zorb run $(BUILD)/sample --sandbox-publisher --headless --fixed-step --frames 150 --screenshot build/sample.png
	@test ! -f build/sample.png || echo "There is no display, so a picture of the sample was saved as build/sample.png"
else
	$(BUILD)/zorb run $(BUILD)/sample --sandbox-publisher
endif

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# CI sets RETRY=2: a test then fails only when it fails twice, so that a timing flake of the machine (an X
# server that starts late, the leak checker's own tracer crashing at exit) does not stop a landing. Every
# first failure is still printed.
RETRY ?= 1
test: configure
	cmake --build $(BUILD) -j $(JOBS) --target all tests
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error --repeat until-pass:$(RETRY)

# Every test under the address and undefined-behaviour sanitizers.
test-asan:
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/leaks.supp $(MAKE) --no-print-directory test PRESET=asan

# The test programs whose code runs threads, under the thread sanitizer.
THREADED := net scene audio core sdk tools transfer
empty :=
space := $(empty) $(empty)
test-tsan:
	@$(MAKE) --no-print-directory configure PRESET=tsan
	cmake --build build/tsan -j $(JOBS) --target $(THREADED:%=%_tests)
	TSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/races.supp ctest --test-dir build/tsan -j $(JOBS) \
		--output-on-failure --no-tests=error --repeat until-pass:$(RETRY) -R '^($(subst $(space),|,$(THREADED)))/'

# Every figure beside its baseline and target, ending with one table of them all ($(BUILD)/bench/figures.md).
bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target all benchmarks
	@bench/support/run $(BUILD)

# Writes docs/reference and docs/file-format.md again from the live registry and type descriptions;
# a test fails while a committed copy differs.
reference: configure
	cmake --build $(BUILD) -j $(JOBS) --target binding_tests system_tests
	ZORB_UPDATE_REFERENCE=1 $(BUILD)/tests/binding_tests --gtest_filter='ReferenceTest.*'
	ZORB_UPDATE_REFERENCE=1 $(BUILD)/tests/system_tests --gtest_filter='FileReferenceTest.*'

format:
	git ls-files -co --exclude-standard '*.cpp' '*.h' | xargs -P $(JOBS) -n 50 clang-format -i

configure:
	@scripts/install-packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

clean:
	rm -rf build
