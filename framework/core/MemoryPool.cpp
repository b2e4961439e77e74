#include "framework/core/MemoryPool.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define MEMORYPOOL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEMORYPOOL_HEAP 1
#endif
#endif

namespace {

const std::size_t GRAIN = 8;
const std::size_t LARGEST = 512;  // larger objects go to the heap
// Chunks of a huge page, aligned to it, that the kernel may back with one
// page: a large interface then takes a few hundred page faults instead of
// a hundred thousand.
const std::size_t CHUNK = 2 * 1024 * 1024;

#ifndef MEMORYPOOL_HEAP
// A chunk straight from the kernel, aligned to its size: twice its size
// is mapped and what lies outside the aligned chunk is given back.
char *newChunk()
{
    const std::size_t span = 2 * CHUNK;
    void *p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    auto start = reinterpret_cast<std::uintptr_t>(p);
    std::uintptr_t aligned = (start + CHUNK - 1) & ~(std::uintptr_t)(CHUNK - 1);
    if (aligned > start)
        munmap(p, aligned - start);
    if (start + span > aligned + CHUNK)
        munmap(reinterpret_cast<void *>(aligned + CHUNK), start + span - (aligned + CHUNK));
    madvise(reinterpret_cast<void *>(aligned), CHUNK, MADV_HUGEPAGE);
    return reinterpret_cast<char *>(aligned);
}
#endif

struct FreeBlock {
    FreeBlock *next;
};

FreeBlock *freeLists[LARGEST / GRAIN + 1];
char *chunk = nullptr;
std::size_t chunkLeft = 0;

}  // namespace

std::size_t MemoryPool::used = 0;

void *MemoryPool::allocate(std::size_t size)
{
#ifdef MEMORYPOOL_HEAP
    return ::operator new(size);
#else
    size = (size + GRAIN - 1) / GRAIN * GRAIN;
    if (size > LARGEST)
        return ::operator new(size);
    FreeBlock *&list = freeLists[size / GRAIN];
    used += size;
    if (FreeBlock *b = list) {
        list = b->next;
        return b;
    }
    if (chunkLeft < size) {
        // The rest of the old chunk is too small for this size: it waits
        // on the free list of its own size.
        if (chunkLeft >= GRAIN) {
            auto *rest = reinterpret_cast<FreeBlock *>(chunk);
            rest->next = freeLists[chunkLeft / GRAIN];
            freeLists[chunkLeft / GRAIN] = rest;
        }
        chunk = newChunk();
        chunkLeft = CHUNK;
    }
    void *p = chunk;
    chunk += size;
    chunkLeft -= size;
    return p;
#endif
}

void MemoryPool::release(void *p, std::size_t size)
{
    if (!p)
        return;
#ifdef MEMORYPOOL_HEAP
    (void)size;
    ::operator delete(p);
#else
    size = (size + GRAIN - 1) / GRAIN * GRAIN;
    if (size > LARGEST) {
        ::operator delete(p);
        return;
    }
    used -= size;
    auto *b = static_cast<FreeBlock *>(p);
    b->next = freeLists[size / GRAIN];
    freeLists[size / GRAIN] = b;
#endif
}
