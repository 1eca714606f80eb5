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

# The lobby loads (its 15-second guard waits for the app version check), the login screen
# shows; the agreement box is ticked and the login button pressed (frame pixels of the
# default 1280x720 frame): the desktop device answers the messaging app's authorisation and
# the player logs in to the local server, first time or again; the main lobby shows.
HOST_ARGS ?= --launch 1 --seconds 22 --dump --touch 500,630@17 --touch 640,542@17.5

.PHONY: deps configure build run test bench fuzz clean

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G $(GENERATOR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Plays against the local server (tools/run-local starts and stops it) and leaves the main
# lobby's frame in $(BUILD)/lobby.png.
run: build
	tools/run-local $(BUILD) --screenshot $(BUILD)/lobby.png@21.5 $(HOST_ARGS)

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
