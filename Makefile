# The front door. CMake does the work: see CMakePresets.json.

PREFIX ?= /usr/local
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.hpp')

.PHONY: all play test speed install format check-format packages clean

all: build/release/build.ninja
	cmake --build --preset release

play: build/release/build.ninja
	cmake --build --preset release --target ladle-lane
	build/release/ladle-lane

test: check-format build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $$(nproc)

speed: build/release/build.ninja
	cmake --build --preset release --target speed-tools
	tools/speed/compare.sh build/release

install: all
	cmake --install build/release --prefix $(PREFIX)

format: packages
	@clang-format-19 -i $(SOURCES)

check-format: packages
	@clang-format-19 --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages.sh

build/%/build.ninja: | packages
	cmake --preset $*

clean:
	rm -rf build
