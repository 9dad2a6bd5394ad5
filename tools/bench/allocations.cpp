// Counts allocations by replacing the global operator new.

#include <cstdlib>
#include <new>

#include "tools/bench/bench.h"

namespace {

thread_local int64_t allocations = 0;

}  // namespace

void* operator new(size_t size) {
  ++allocations;
  void* memory = std::malloc(size > 0 ? size : 1);
  return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

int64_t zv::Bench::Allocations() { return allocations; }
