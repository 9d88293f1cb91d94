# The two commands a new user types: `make run` and `make test`.
BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc)

.PHONY: run test bench build deps assets clean

deps:
	bash scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Starts the course on its bundled content: the program finds its texts and
# the listening track relative to its working directory.
run: build
	cd content && ../$(BUILD)/Capitol

$(TEST_BUILD)/build.ninja:
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCAPITOL_SANITIZE=ON -DCAPITOL_WERROR=ON

# Every test, under AddressSanitizer and UndefinedBehaviorSanitizer, with no
# display and no sound card needed.
test: deps $(TEST_BUILD)/build.ninja
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benches
	bash bench/run-all $(BUILD)

# Redraws every picture, face and the icon from assets/src (needs the fonts).
assets: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target assetgen
	$(BUILD)/tools/assetgen/assetgen assets

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
