/*
 * Hands out small blocks from size classes eight bytes apart, up to 512 bytes; larger requests go
 * straight to the heap. A freed block waits on the free list of its class, and a fresh block is
 * carved from the current 64 KiB chunk. Chunks are never given back. used counts the bytes held in
 * blocks and chunks the bytes of all chunks. Under an address sanitizer every request goes to the
 * heap.
 */
#include "model/LresPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
// Each block becomes its own heap allocation, so the sanitizer sees each one by itself.
#define LRESPOOL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LRESPOOL_HEAP 1
#endif
#endif

namespace {

const std::size_t GRAIN = 8;
const std::size_t LARGEST = 512;  // larger objects go to the heap
const std::size_t CHUNK = 64 * 1024;

struct FreeBlock {
    FreeBlock *next;
};

// Indexed by rounded size / GRAIN, 0 to 64; each list links freed blocks through their first word.
FreeBlock *freeLists[LARGEST / GRAIN + 1];
char *chunk = nullptr;
std::size_t chunkLeft = 0;

}  // namespace

std::size_t LresPool::used = 0;
std::size_t LresPool::chunks = 0;

void *LresPool::allocate(std::size_t size)
{
#ifdef LRESPOOL_HEAP
    return ::operator new(size);
#else
    // Example: 13 bytes round to 16 and use list 2; 513 rounds to 520 and goes to the heap.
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
            // chunkLeft is always a multiple of GRAIN and below size, which is at most LARGEST, so
            // its index fits the table.
            auto *rest = reinterpret_cast<FreeBlock *>(chunk);
            rest->next = freeLists[chunkLeft / GRAIN];
            freeLists[chunkLeft / GRAIN] = rest;
        }
        chunk = static_cast<char *>(::operator new(CHUNK));
        chunkLeft = CHUNK;
        chunks += CHUNK;
    }
    void *p = chunk;
    chunk += size;
    chunkLeft -= size;
    return p;
#endif
}

void LresPool::release(void *p, std::size_t size)
{
    if (!p)
        return;
#ifdef LRESPOOL_HEAP
    (void)size;
    ::operator delete(p);
#else
    // The caller must pass the size it gave allocate: the same rounding finds the same list, or
    // the heap for large blocks.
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
