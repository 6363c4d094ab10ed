#include "util/XMLConfigObjectArena.h"

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VEMOPRINT_ARENA_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEMOPRINT_ARENA_POISONS 1
#endif
#endif

#ifdef VEMOPRINT_ARENA_POISONS
#include <sanitizer/asan_interface.h>
// Memory not handed out, or given back, stays poisoned: a use after release
// is still reported.
#define ARENA_POISON(address, size) ASAN_POISON_MEMORY_REGION((address), (size))
#define ARENA_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION((address), (size))
#else
#define ARENA_POISON(address, size) ((void)(address), (void)(size))
#define ARENA_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace {

// In front of every block handed out: its arena (null: from the heap) and
// its size, keeping the strictest alignment.
struct Header {
    XMLConfigObjectArena* arena;
    size_t total;
};
const size_t ALIGNMENT = alignof(std::max_align_t);
const size_t HEADER = (sizeof(Header) + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
// Blocks grow from the first size to the last; larger requests go to the heap.
const size_t FIRST_BLOCK = 8 * 1024;
const size_t LAST_BLOCK = 256 * 1024;
const size_t LARGEST_TAKEN = 4 * 1024;

// Full-size blocks of arenas gone wait here for the next parse, up to
// POOLED_BYTES: giving them back to the heap would make it sort all the small
// chunks that the tree's strings and maps left free, at every parse.
const size_t POOLED_BYTES = 8 * 1024 * 1024;

XMLConfigObjectArena* s_current = nullptr;

size_t roundUp(size_t size) { return (size + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT; }

} // namespace

struct XMLConfigObjectArena::Block {
    Block* next;
    size_t size;
};

namespace {

// The pool of full-size blocks; never destroyed, as arenas may outlive
// static destruction.
struct BlockPool {
    void* blocks = nullptr; // Block*, linked through next
    size_t bytes = 0;
};

BlockPool& pool() {
    static BlockPool* const instance = new BlockPool();
    return *instance;
}

} // namespace

XMLConfigObjectArena::XMLConfigObjectArena()
    : m_holds(1), m_blocks(nullptr), m_next(nullptr), m_end(nullptr), m_nextBlockSize(FIRST_BLOCK) {}

XMLConfigObjectArena::~XMLConfigObjectArena() {
    BlockPool& blocks = pool();
    while (m_blocks != nullptr) {
        Block* block = m_blocks;
        m_blocks = block->next;
        if (block->size == LAST_BLOCK) {
            if (blocks.bytes + LAST_BLOCK <= POOLED_BYTES) {
                block->next = static_cast<Block*>(blocks.blocks);
                blocks.blocks = block;
                blocks.bytes += LAST_BLOCK;
                continue;
            }
        }
        ::operator delete(static_cast<void*>(block));
    }
}

XMLConfigObjectArena* XMLConfigObjectArena::create() { return new XMLConfigObjectArena(); }

void XMLConfigObjectArena::release() {
    if (--m_holds == 0) {
        delete this;
    }
}

void XMLConfigObjectArena::addBlock(size_t atLeast) {
    char* memory = nullptr;
    size_t size = LAST_BLOCK;
    {
        BlockPool& blocks = pool();
        if (blocks.blocks != nullptr) {
            Block* pooled = static_cast<Block*>(blocks.blocks);
            blocks.blocks = pooled->next;
            blocks.bytes -= LAST_BLOCK;
            memory = reinterpret_cast<char*>(pooled);
            m_nextBlockSize = LAST_BLOCK; // no small blocks after pooled ones
        }
    }
    if (memory == nullptr) {
        size = m_nextBlockSize;
        while (size < atLeast + HEADER) {
            size *= 2;
        }
        if (m_nextBlockSize < LAST_BLOCK) {
            m_nextBlockSize *= 2;
        }
        memory = static_cast<char*>(::operator new(size));
    }
    Block* block = reinterpret_cast<Block*>(memory);
    block->next = m_blocks;
    block->size = size;
    m_blocks = block;
    m_next = memory + HEADER; // the link takes the first slot
    m_end = memory + size;
    ARENA_POISON(m_next, size - HEADER);
}

void* XMLConfigObjectArena::take(size_t total) {
    if (static_cast<size_t>(m_end - m_next) < total) {
        addBlock(total);
    }
    char* raw = m_next;
    m_next += total;
    ++m_holds;
    ARENA_UNPOISON(raw, total);
    return raw;
}

void* XMLConfigObjectArena::allocate(size_t size) {
    const size_t total = HEADER + roundUp(size == 0 ? 1 : size);
    XMLConfigObjectArena* arena = s_current;
    void* raw = nullptr;
    if (arena != nullptr && total <= LARGEST_TAKEN) {
        raw = arena->take(total);
    } else {
        raw = ::operator new(total);
        arena = nullptr;
    }
    Header* header = static_cast<Header*>(raw);
    header->arena = arena;
    header->total = total;
    return static_cast<char*>(raw) + HEADER;
}

void XMLConfigObjectArena::deallocate(void* block) {
    if (block == nullptr) {
        return;
    }
    char* raw = static_cast<char*>(block) - HEADER;
    const Header* header = reinterpret_cast<const Header*>(raw);
    XMLConfigObjectArena* arena = header->arena;
    if (arena == nullptr) {
        ::operator delete(static_cast<void*>(raw));
        return;
    }
    ARENA_POISON(raw, header->total);
    arena->release();
}

XMLConfigObjectArena::Scope::Scope(XMLConfigObjectArena* arena) : m_previous(s_current) { s_current = arena; }

XMLConfigObjectArena::Scope::~Scope() { s_current = m_previous; }
