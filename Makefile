# Tessaro: `make run` starts the program, `make test` builds with sanitizers and runs every test.
# Both install what is missing first (scripts/setup).

BUILD      := build
ASAN_BUILD := build/asan
BENCH_BUILD:= build/bench-release
FUZZ_BUILD := build/libfuzzer
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)

.PHONY: all setup build test run bench fuzz clean

all: build

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

run: build
	@scripts/run $(BUILD)

bench: setup
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARO_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_document bench_window bench_print bench_link
	@$(BENCH_BUILD)/bin/bench_document
	@$(BENCH_BUILD)/bin/bench_print
	@$(BENCH_BUILD)/bin/bench_link
	@BUILD=$(BENCH_BUILD) scripts/bench-window

fuzz: setup
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTESSARO_FUZZ=ON -DTESSARO_SANITIZE=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_language_text fuzz_cutter_replies
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/corpus-replies
	@$(FUZZ_BUILD)/bin/fuzz_language_text -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
		-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus fuzz/corpus
	@$(FUZZ_BUILD)/bin/fuzz_cutter_replies -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
		-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus-replies fuzz/corpus-replies

clean:
	rm -rf $(BUILD)
