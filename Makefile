# make run   installs what is missing, builds and plays.
# make test  installs what is missing, builds with sanitizers and runs every test.
JOBS ?= $(shell nproc)
# The build says what it builds and what goes wrong, without make's folder lines or cmake's
# configure chatter.
MAKEFLAGS += --no-print-directory
RELEASE := build/release
TEST := build/test

.PHONY: deps build run test bench pictures clean

deps:
	@scripts/install-deps

build: deps
	cmake --log-level=NOTICE -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DCF_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	$(RELEASE)/app/candy-factory $(ARGS)

test: deps
	cmake --log-level=NOTICE -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DCF_SANITIZE=ON -DCF_WERROR=ON -DCF_BENCH=OFF
	cmake --build $(TEST) -j $(JOBS)
	ctest --test-dir $(TEST) --output-on-failure -j $(JOBS)

bench: build
	$(RELEASE)/bench/candy-bench $(ARGS)

# make pictures  writes docs/pictures/*.png from scripted runs (a fresh start, a played minute,
#                the tasks panel and the timed offers).
pictures: build
	scripts/make-pictures $(RELEASE)/app/candy-factory

clean:
	rm -rf build
