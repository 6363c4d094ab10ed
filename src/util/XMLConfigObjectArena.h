// Memory of the objects that one XMLConfig parse creates (with their
// shared-pointer counts, child-list nodes and parameter-map nodes): handed out
// in order from a few large blocks instead of one heap allocation each, and
// given back as a whole.
//
// Contract:
// - create() returns an arena with one hold, owned by the caller, who drops
//   it with release(). Every block handed out holds the arena too; the
//   arena's memory goes back to the heap when the last hold is dropped.
// - While a Scope lives, allocate() takes from its arena; without one (or
//   for a large size) it takes from the heap.
//   deallocate() gives back either kind. Scopes nest.
// - Memory given back is not reused before the whole arena goes: a part of a
//   tree kept alive keeps the memory of its whole parse.
// - The full-size blocks of an arena gone are kept for the next arenas, up to
//   8 MiB in all; the rest goes back to the heap.
// - Not thread-safe, like the rest of the component: one thread at a time.
#pragma once

#include "util/Export.h"

#include <cstddef>

class VEMOPRINT_API XMLConfigObjectArena {
public:
    static XMLConfigObjectArena* create();
    void release();

    static void* allocate(size_t size);
    static void deallocate(void* block);

    // Makes arena the current one for its lifetime.
    class Scope {
    public:
        explicit Scope(XMLConfigObjectArena* arena);
        ~Scope();

    private:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        XMLConfigObjectArena* m_previous;
    };

    // Allocator for containers and shared-pointer counts (allocate / deallocate above).
    template <class T>
    struct Allocator {
        typedef T value_type;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) {}
        T* allocate(size_t count) { return static_cast<T*>(XMLConfigObjectArena::allocate(count * sizeof(T))); }
        void deallocate(T* block, size_t) { XMLConfigObjectArena::deallocate(block); }
        template <class U>
        bool operator==(const Allocator<U>&) const {
            return true;
        }
        template <class U>
        bool operator!=(const Allocator<U>&) const {
            return false;
        }
    };

private:
    struct Block;

    XMLConfigObjectArena();
    ~XMLConfigObjectArena();
    XMLConfigObjectArena(const XMLConfigObjectArena&) = delete;
    XMLConfigObjectArena& operator=(const XMLConfigObjectArena&) = delete;

    void* take(size_t total);
    void addBlock(size_t atLeast);

    size_t m_holds;
    Block* m_blocks;
    char* m_next;
    char* m_end;
    size_t m_nextBlockSize;
};
