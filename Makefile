# The two everyday commands: `make run` builds and starts the desktop program,
# `make test` builds everything and runs every test. Both first install the
# packages the build needs when any is missing (at once when all are there).
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench clean

all: build

deps:
	scripts/install-deps --if-missing

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/korvella

# In a shuffled order, so that no test can lean on one run before it.
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --schedule-random -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVELLA_BENCH=ON -DKORVELLA_TESTS=OFF
	cmake --build build-bench -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) build-bench
