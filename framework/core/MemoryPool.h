#ifndef QUORVEL_MEMORYPOOL_H
#define QUORVEL_MEMORYPOOL_H

#include <cstddef>

// Memory for small objects of a few sizes, made and freed together in great
// numbers (a widget's dozens of resources). Blocks come from large chunks by
// size (rounded up to 8 bytes), and a freed block is kept for the next object
// of its size; chunks live for the process. With AddressSanitizer the
// ordinary heap serves instead, so that misuse is still caught.
class MemoryPool {
public:
    static void *allocate(std::size_t size);
    // p came from allocate(size).
    static void release(void *p, std::size_t size);
    // Bytes handed out and not released. The chunks come from the kernel,
    // not the heap: what its objects hold is the heap's growth plus this.
    static std::size_t inUse() { return used; }

private:
    static std::size_t used;
};

#endif
