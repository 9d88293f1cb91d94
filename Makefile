# Targets for people who have make; ./run-course and ./run-tests install make
# itself first and then come here.
BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc)
# ./run-course and ./run-tests install every package first and pass
# INSTALL_DEPS=: so that no target installs again.
INSTALL_DEPS ?= bash scripts/install-deps

.PHONY: deps package-deps test-deps run test build package install soak bench assets clean

# What building and running need; the tests add a virtual display and tools.
deps:
	$(INSTALL_DEPS) run

package-deps:
	$(INSTALL_DEPS) run package

test-deps:
	$(INSTALL_DEPS) run package test windows

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

# The program and the teachers' check beside it: the first start builds no test.
build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target capitol capitol-check

# Starts the course on its bundled content: the program finds its texts and
# the listening track relative to its working directory.
run: build
	cd content && ../$(BUILD)/Capitol

# A Debian package of the program, its content, launcher and icons.
package: package-deps build
	cd $(BUILD) && cpack

install: build
	cmake --install $(BUILD)

$(TEST_BUILD)/build.ninja: | test-deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCAPITOL_SANITIZE=ON -DCAPITOL_WERROR=ON

# Every test: the package is built, installed into a scratch root and started
# from its launcher; then the test programs, under AddressSanitizer and
# UndefinedBehaviorSanitizer, with no display and no sound card needed; then
# a few seconds of each fuzzer; then the course for Windows under Wine, on
# the Qt for Windows that meanwhile built in the background.
test: test-deps windows-ahead package $(TEST_BUILD)/build.ninja fuzz-build
	bash tests/package/check-package $(BUILD)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	bash fuzz/run $(FUZZ_BUILD) 5
	$(MAKE) windows-test

# The fuzzers, built with Clang; a few seconds of each belong to the tests,
# `make fuzz` runs each for FUZZ_SECONDS.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 300
.PHONY: fuzz fuzz-build

$(FUZZ_BUILD)/build.ninja: | test-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAPITOL_FUZZ=ON -DCAPITOL_ASSETGEN=OFF

fuzz-build: $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	bash fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Random input on the bundled content for SOAK_SECONDS, then 1000 open-close
# cycles of every screen, in the release build, with the heap and resident
# memory checked, on a virtual X display of its own with a window manager
# (what the benchmarks install). It sees no print server, so a print dialog it
# opens lists no printer.
SOAK_SECONDS ?= 600
soak: deps $(BUILD)/build.ninja
	$(INSTALL_DEPS) bench
	cmake --build $(BUILD) -j $(JOBS) --target SoakRun
	cd content && CUPS_SERVER=/nonexistent bash ../tests/soak/soak-on-x11 ../$(BUILD)/tests/SoakRun $(SOAK_SECONDS) 1000 --check-memory

# The benchmarks start a virtual X display and a window manager of their own.
bench: build
	$(INSTALL_DEPS) bench
	cmake --build $(BUILD) -j $(JOBS) --target benches
	bash bench/run-all $(BUILD)

# Redraws every picture, face and icon from assets/src (needs the fonts).
assets: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target assetgen
	$(BUILD)/tools/assetgen/assetgen assets

# Capitol.exe for 64-bit Windows in build-windows/, cross-built with MinGW-w64
# on qtbase and libjpeg-turbo built once into ~/.cache/capitol/windows, with
# its package folder, zip and installer.
.PHONY: windows windows-ahead windows-test
WINDOWS_PACKAGE := build-windows/Capitol-$(shell awk '/^project.Capitol VERSION/ { print $$3 }' CMakeLists.txt)-win64
windows:
	bash scripts/build-windows

# Qt for Windows takes longer to build than anything else and needs nothing
# else: on a first run of the tests it builds in the background while the
# Linux ones run, and `make windows` waits for it.
windows-ahead: test-deps
	bash scripts/build-windows --ahead

# The packaged program under Wine, as a learner meets it, and its installer.
windows-test: windows
	bash tests/windows/course-test $(WINDOWS_PACKAGE)/Capitol.exe
	bash tests/windows/installer-test $(WINDOWS_PACKAGE)-setup.exe

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-windows
