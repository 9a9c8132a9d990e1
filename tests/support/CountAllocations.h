// Counts the calling thread's allocations. It replaces operator new, so one file of a program may include it.
#pragma once

#include <cstdlib>

inline thread_local int s_allocations = 0;

void* operator new(std::size_t size) {
    ++s_allocations;
    return std::malloc(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
