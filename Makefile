# Tessaro: `make run` starts the program, `make test` builds with sanitizers and runs every test,
# `make package` makes the Debian package build/tessaro_<version>_<arch>.deb and
# `make package-check` installs it into a fresh Debian 12 root and tries it there.
# All install what is missing first (scripts/setup).

BUILD      := build
ASAN_BUILD := build/asan
BENCH_BUILD:= build/bench-release
FUZZ_BUILD := build/libfuzzer
PACKAGE_BUILD := build/package
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)

.PHONY: all setup build test run bench fuzz package package-check clean translations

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

# Refreshes the translation files from the code: new texts come in unfinished, texts the code
# no longer has go out.
LUPDATE = $(shell qtpaths6 --query QT_HOST_BINS)/lupdate
translations: setup
	@$(LUPDATE) -recursive src -source-language en -no-obsolete -locations none \
		-ts translations/tessaro_de.ts translations/tessaro_fr.ts translations/tessaro_es.ts translations/tessaro_ja.ts

run: build
	@scripts/run $(BUILD)

bench: setup
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARO_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_document bench_window bench_print bench_link bench_usb_native generate_document tessaro-cli
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_exchange bench_checks
	@$(BENCH_BUILD)/bin/bench_document
	@$(BENCH_BUILD)/bin/bench_exchange
	@$(BENCH_BUILD)/bin/bench_checks
	@$(BENCH_BUILD)/bin/bench_print
	@$(BENCH_BUILD)/bin/bench_link
	@LD_PRELOAD=libumockdev-preload.so.0 $(BENCH_BUILD)/bin/bench_usb_native
	@BUILD=$(BENCH_BUILD) scripts/bench-window
	@BUILD=$(BENCH_BUILD) scripts/bench-cli

fuzz: setup
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTESSARO_FUZZ=ON -DTESSARO_SANITIZE=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_language_text fuzz_cutter_replies fuzz_exchange_files \
		fuzz_display_charset
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/corpus-replies $(FUZZ_BUILD)/corpus-exchange \
		$(FUZZ_BUILD)/corpus-charset
	@$(FUZZ_BUILD)/bin/fuzz_language_text -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
		-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus fuzz/corpus
	@$(FUZZ_BUILD)/bin/fuzz_cutter_replies -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
		-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus-replies fuzz/corpus-replies
	@# Files of a few MB, so that nesting 300,000 deep can be reached.
	@$(FUZZ_BUILD)/bin/fuzz_exchange_files -max_total_time=$(FUZZ_SECONDS) -max_len=4194304 \
		-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus-exchange fuzz/corpus-exchange
	@$(FUZZ_BUILD)/bin/fuzz_display_charset -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
		-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus-charset fuzz/corpus-charset

# Built as Debian builds its packages: with the flags of dpkg-buildflags (hardening included)
# and no build type of CMake's own, installed under /usr; CPack then packs the install rules.
package: setup
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
		-DTESSARO_TESTS=OFF \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
		-DCMAKE_SHARED_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@rm -f $(PACKAGE_BUILD)/tessaro_*.deb $(BUILD)/tessaro_*.deb
	@cd $(PACKAGE_BUILD) && cpack -G DEB >/dev/null
	@mv $(PACKAGE_BUILD)/tessaro_*.deb $(BUILD)/
	@lintian --fail-on error,warning $(BUILD)/tessaro_*.deb
	@ls $(BUILD)/tessaro_*.deb

package-check: package
	@scripts/package-check $(BUILD)/tessaro_*.deb

clean:
	rm -rf $(BUILD)
