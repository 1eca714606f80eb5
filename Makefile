# The two commands of the README: `make run` and `make test`. Everything else is for developers.
JOBS        ?= $(shell nproc)
GENERATOR   := Ninja
FUZZ_SECONDS ?= 60

ifeq ($(SANITIZE),1)
BUILD       ?= build-asan
CMAKE_FLAGS += -DGC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
BUILD       ?= build
endif

HOST_ARGS ?= --launch 1 --seconds 17 --dump

.PHONY: deps configure build run test bench fuzz clean

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G $(GENERATOR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Runs the host against the local web interface (gamecore-localserver, which writes the
# writable folder's server.conf) and leaves the frame at the end of the run in
# $(BUILD)/lobby.png.
run: build
	$(BUILD)/gamecore-localserver --assets assets --writable $(BUILD)/writable -- \
	  $(BUILD)/gamecore-host --assets assets --writable $(BUILD)/writable --screenshot $(BUILD)/lobby.png@17 $(HOST_ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-bench -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

fuzz:
	@tools/install-deps --fuzz
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G $(GENERATOR) -DGC_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) tools/run-fuzz

clean:
	rm -rf build build-asan build-bench build-fuzz
