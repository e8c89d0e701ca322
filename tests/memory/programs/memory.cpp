// Sub-allocation, thread-local memory and DosBeep through the real entries. The first argument
// chooses a role; a role prints only its differences from what OS/2 documents, and then the exit
// code is 1.

#include <cstring>

#include "os2/errors.h"
#include "os2/exceptions.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/segments.h"
#include "os2/shared_memory.h"
#include "os2/system.h"
#include "os2/video.h"

namespace {

// Plays the one role that main finds in Roles for the first argument. The role's checks pass
// through EXPECT and OK into Expect, which prints a difference and sets this flag but lets the
// role go on; main then returns the flag as the exit code. The pool checks compare offsets from
// the pool's base, so they don't depend on where an object lies. Owner and Attacher are two halves
// of one scenario: they need two processes, with Owner started first.
bool hasFailed;

void Expect(ULONG actual, ULONG expected, const char* text, int line) {
    if (actual == expected)
        return;
    Print("line %d: %s is %lu, not %lu\n", line, text, actual, expected);
    hasFailed = true;
}

// The casts let pointers, booleans and error codes share one comparison, so a differing pointer is
// printed as a decimal number. The text printed is the source of the first argument, and the line
// is that of the use.
#define EXPECT(actual, expected) Expect(ULONG(actual), ULONG(expected), #actual, __LINE__)
#define OK(call) EXPECT(call, NO_ERROR)

// What a pool keeps for itself at its start. The first block therefore lies at offset 64, and
// offset 0 can stand for no block at all.
constexpr ULONG Header = 64;
constexpr ULONG ReadWrite = PAG_READ | PAG_WRITE;
constexpr char PoolName[] = "\\SHAREMEM\\POOL";

// A failure is recorded by OK and the caller then gets null, as nothing here ends the role.
BYTE* Allocate(ULONG size, ULONG flags = ReadWrite | PAG_COMMIT) {
    PVOID base = nullptr;
    OK(DosAllocMem(&base, size, flags));
    return static_cast<BYTE*>(base);
}

// Turns a block's address into its distance from the pool's base. A refused allocation gives 0,
// which can't be mistaken for a block because the pool's own information lies there; the error
// code itself is lost, so checks of a certain error call DosSubAllocMem directly.
ULONG Offset(const BYTE* base, ULONG size) {
    PVOID block = nullptr;
    const APIRET error = DosSubAllocMem(const_cast<BYTE*>(base), &block, size);
    return error ? 0 : static_cast<BYTE*>(block) - base;
}

// Asks about a single byte, so the answer describes the page that holds the address. A failed
// query counts as free memory, which makes IsCommitted false.
ULONG PageFlags(PCVOID address) {
    ULONG size = 1, flags = 0;
    return DosQueryMem(address, &size, &flags) == NO_ERROR ? flags : PAG_FREE;
}

bool IsCommitted(PCVOID address) {
    return PageFlags(address) & PAG_COMMIT;
}

ULONG Milliseconds() {
    ULONG now = 0;
    DosQuerySysInfo(QSV_MS_COUNT, QSV_MS_COUNT, &now, sizeof now);
    return now;
}

// The tables are sequences, not independent cases: each entry meets the pool as the entries before
// it left it. Moving the first successful DOSSUB_INIT, for example, would change the results of
// the growing and attaching entries.
void Errors() {
    BYTE* const base = Allocate(4 * PageSize);
    struct Setup {
        ULONG flags, size;
        APIRET result;
    } const setups[] = {
        {0x10, PageSize, ERROR_INVALID_PARAMETER},
        {DOSSUB_INIT | DOSSUB_GROW, PageSize, ERROR_INVALID_PARAMETER},
        {DOSSUB_GROW, 2 * PageSize, ERROR_INVALID_PARAMETER}, // nothing to grow yet
        {0, PageSize, ERROR_INVALID_PARAMETER},               // nor to attach to
        {DOSSUB_INIT, Header + 7, ERROR_INVALID_PARAMETER},
        {DOSSUB_INIT, 5 * PageSize, ERROR_INVALID_PARAMETER}, // beyond the object
        {DOSSUB_INIT, PageSize, NO_ERROR},
        {0, 0, NO_ERROR},
        {DOSSUB_GROW, PageSize / 2, ERROR_DOSSUB_SHRINK},
        {DOSSUB_GROW, PageSize + 7, NO_ERROR}, // rounded down: no change
        {DOSSUB_GROW, 5 * PageSize, ERROR_INVALID_PARAMETER},
    };
    for (const Setup& setup : setups)
        EXPECT(DosSubSetMem(base, setup.flags, setup.size), setup.result);

    PVOID block = nullptr;
    EXPECT(DosSubAllocMem(base, &block, 0), ERROR_INVALID_PARAMETER);
    EXPECT(DosSubAllocMem(base, nullptr, 8), ERROR_INVALID_PARAMETER);
    // One byte more than the largest block, which is the pool without its header.
    EXPECT(DosSubAllocMem(base, &block, PageSize - Header + 1), ERROR_DOSSUB_NOMEM);
    // Rounding this size up to a multiple of 8 would wrap around to 0, so the request must be
    // refused rather than taken for a tiny one.
    EXPECT(DosSubAllocMem(base, &block, ~0ul), ERROR_DOSSUB_NOMEM);
    // Sizes round up to 8 bytes. The requests for 1, 9 and 8 bytes take 8, 16 and 8, so the blocks
    // start at 64, 72 and 88 and the free room begins at 96, which is Header + 32.
    EXPECT(Offset(base, 1), Header);
    EXPECT(Offset(base, 9), Header + 8);
    EXPECT(Offset(base, 8), Header + 24);

    struct Release {
        ULONG offset, size;
        APIRET result;
    } const releases[] = {
        {0, 8, ERROR_INVALID_PARAMETER},          // the pool's own information
        {Header + 4, 4, ERROR_INVALID_PARAMETER}, // not where a block starts
        {Header, 0, ERROR_INVALID_PARAMETER},
        {PageSize - 8, 16, ERROR_DOSSUB_BADSIZE}, // past the end
        {Header + 40, 8, ERROR_DOSSUB_OVERLAP},   // free already
        {Header + 24, 16, ERROR_DOSSUB_OVERLAP},  // partly free
        {Header + 8, 16, NO_ERROR},
        {Header + 8, 8, ERROR_DOSSUB_OVERLAP},
        {Header, 1, NO_ERROR},
        {Header + 24, 8, NO_ERROR},
    };
    // The releases give back the three blocks in the order middle, first, last. The size is
    // rounded up here too: releasing 1 byte at Header frees the whole 8-byte block.
    for (const Release& release : releases)
        EXPECT(DosSubFreeMem(base, base + release.offset, release.size), release.result);
    EXPECT(DosSubFreeMem(base, base - 8, 8), ERROR_INVALID_PARAMETER);
    // Succeeds only if the freed neighbours were merged with each other and with the free tail.
    EXPECT(Offset(base, PageSize - Header), Header); // all of it again, in one piece

    // A free block that claims more than the pool has.
    OK(DosSubFreeMem(base, base + Header, PageSize - Header));
    // The second word of a free block holds its size. The whole pool has just been freed, so the
    // only free block lies at Header, and its size now reaches beyond the pool.
    reinterpret_cast<ULONG*>(base + Header)[1] = 2 * PageSize;
    EXPECT(DosSubAllocMem(base, &block, 8), ERROR_DOSSUB_CORRUPTED);
    // Setting the pool up anew builds its free list again over the damaged one, so that the checks
    // of DosSubUnsetMem start from a sound pool.
    OK(DosSubSetMem(base, DOSSUB_INIT, PageSize));

    OK(DosSubUnsetMem(base));
    EXPECT(DosSubAllocMem(base, &block, 8), ERROR_INVALID_PARAMETER);
    EXPECT(DosSubUnsetMem(base), ERROR_INVALID_PARAMETER);
    // Sub-allocation of memory that is not committed is the sub-allocator's business only when
    // it is told so.
    EXPECT(DosSubSetMem(Allocate(PageSize, ReadWrite), DOSSUB_INIT, PageSize),
           ERROR_INVALID_PARAMETER);
    OK(DosFreeMem(base));
}

// Blocks come from the lowest free place that is large enough, so a map of granules predicts
// every result. Each block is filled, and checked when it is freed, which catches overlaps.
void AgainstAModel() {
    // One granule is 8 bytes, the unit in which blocks are placed. The model keeps a flag for
    // each, and marks the header's 8 granules as used from the start, so a run of free granules
    // can't begin at offset 0.
    constexpr ULONG Size = 8 * PageSize, Granules = Size / 8, Slots = 64;
    BYTE* const base = Allocate(Size);
    OK(DosSubSetMem(base, DOSSUB_INIT, Size));
    static bool used[Granules];
    std::memset(used, true, Header / 8);
    struct Slot {
        ULONG offset, size;
    } slots[Slots]{};

    // The seed is fixed, so every run plays the same sequence and a failure can be repeated. The
    // low bits of such a generator repeat after short periods, which is why they are shifted away
    // before the remainder is taken.
    ULONG seed = 12345;
    const auto next = [&seed](ULONG limit) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 8) % limit;
    };
    for (int round = 0; round < 20000; ++round) {
        Slot& slot = slots[next(Slots)];
        // A slot that holds a block gives it back in this round, and an empty one takes a new
        // block, so the pool goes on changing between fuller and emptier.
        if (slot.size) {
            // The fill is the low byte of the block's granule number. A neighbour that wrote into
            // this block leaves another value, unless the two start a multiple of 256 granules
            // apart.
            for (ULONG i = 0; i < slot.size; ++i)
                if (base[slot.offset + i] != BYTE(slot.offset / 8)) {
                    EXPECT(slot.offset + i, 0);
                    return;
                }
            const ULONG size = slot.size;
            OK(DosSubFreeMem(base, base + slot.offset, size));
            std::memset(used + slot.offset / 8, false, (size + 7) / 8);
            slot.size = 0;
            continue;
        }
        // About three in four requests are for 1 to 100 bytes and the others for up to 2000, so
        // that small blocks leave holes which large ones have to pass over.
        const ULONG size = 1 + next(next(4) ? 100 : 2000);
        const ULONG granules = (size + 7) / 8;
        ULONG expected = 0;
        // Counts free granules in a row and stops at the first run that is long enough. For 9
        // bytes in an empty pool two granules are needed: the run reaches 2 at granule 9, and (9 +
        // 1 - 2) * 8 gives 64. If there is no such run, expected stays 0, which is also what
        // Offset returns on failure.
        for (ULONG start = 0, run = 0; start < Granules && !expected; ++start) {
            run = used[start] ? 0 : run + 1;
            if (run == granules)
                expected = (start + 1 - run) * 8;
        }
        const ULONG offset = Offset(base, size);
        EXPECT(offset, expected);
        // The slot and the map are left alone both when the pool was rightly full and when the
        // result was wrong, so the model only records blocks at the places it predicted.
        if (!offset || offset != expected)
            continue;
        std::memset(used + offset / 8, true, granules);
        std::memset(base + offset, BYTE(offset / 8), size);
        slot = {offset, size};
    }
    for (const Slot& slot : slots)
        if (slot.size)
            OK(DosSubFreeMem(base, base + slot.offset, slot.size));
    // With every slot freed, the pool must have become one free block again.
    EXPECT(Offset(base, Size - Header), Header);
    OK(DosFreeMem(base));
}

void Growth() {
    BYTE* const base = Allocate(4 * PageSize);
    OK(DosSubSetMem(base, DOSSUB_INIT, PageSize));
    EXPECT(Offset(base, 1000), Header);
    OK(DosSubSetMem(base, DOSSUB_GROW, 4 * PageSize));
    // The old tail and the new room are one block.
    EXPECT(Offset(base, 4 * PageSize - Header - 1000), Header + 1000);
    // The two blocks fill the pool to its last byte, so not even the smallest request fits.
    EXPECT(Offset(base, 8), 0);
    OK(DosSubFreeMem(base, base + Header, 1000));
    EXPECT(Offset(base, 1000), Header);
}

void Sparse() {
    constexpr ULONG Size = 16 * PageSize;
    BYTE* const base = Allocate(Size, ReadWrite);
    // The object is reserved but not committed; the sparse flag hands the committing of pages to
    // the sub-allocator.
    OK(DosSubSetMem(base, DOSSUB_INIT | DOSSUB_SPARSE_OBJ, Size));
    EXPECT(IsCommitted(base), true);
    EXPECT(IsCommitted(base + 2 * PageSize), false);
    // Five pages of data that start at offset 64 end 64 bytes into a sixth page, so pages 0 to 5
    // must all be committed.
    const ULONG offset = Offset(base, 5 * PageSize);
    EXPECT(offset, Header);
    for (ULONG page = 0; page <= 5; ++page)
        EXPECT(IsCommitted(base + page * PageSize), true);
    std::memset(base + offset, 1, 5 * PageSize); // would fault on a page left out
    EXPECT(IsCommitted(base + 7 * PageSize), false);

    // Freed pages go back, except where the free block's own link lies.
    OK(DosSubFreeMem(base, base + offset, 5 * PageSize));
    EXPECT(IsCommitted(base), true);
    for (ULONG page = 1; page <= 5; ++page)
        EXPECT(IsCommitted(base + page * PageSize), false);
    EXPECT(Offset(base, Size - Header), Header);

    OK(DosSubFreeMem(base, base + Header, Size - Header));
    OK(DosSubSetMem(base, DOSSUB_GROW, Size)); // no change, the pool keeps its flags
    // The growing call did not repeat the sparse flag. Pages past the first were given back by the
    // release before it, so page 2 can be committed below only if the pool still knows that it is
    // sparse.
    EXPECT(Offset(base, 2 * PageSize), Header);
    EXPECT(IsCommitted(base + 2 * PageSize), true);
}

// An object that may lie anywhere leaves the place of the next ordinary one to it.
void Anywhere() {
    // Taking and freeing one page finds out where the next ordinary object will go. The object
    // with OBJ_ANY must leave that place free, or the later allocation would land elsewhere.
    BYTE* const first = Allocate(PageSize);
    OK(DosFreeMem(first));
    BYTE* const anywhere = Allocate(3 * TileSize, ReadWrite | PAG_COMMIT | OBJ_ANY);
    EXPECT(Allocate(PageSize), first);
    anywhere[3 * TileSize - 1] = 1;
    EXPECT(PageFlags(anywhere), ReadWrite | PAG_COMMIT | PAG_BASE);
    OK(DosFreeMem(anywhere));
}

// Without serialisation, two threads that take and give back blocks at once would lose some.
BYTE* serialPool;
constexpr ULONG SerialSize = 4 * PageSize;

// Each of the three threads fills its blocks with its own mark, and checks the last byte before it
// gives a block back. Had two threads been given the same block, one would find the other's mark.
// At most 3 * 4 * 24 = 288 bytes are taken at a time, so the pool can't run out and any refusal is
// an error.
void Churn(ULONG mark) {
    for (int round = 0; round < 5000; ++round) {
        PVOID blocks[4] = {};
        for (PVOID& block : blocks) {
            OK(DosSubAllocMem(serialPool, &block, 24));
            std::memset(block, int(mark), 24);
        }
        for (PVOID block : blocks) {
            if (static_cast<BYTE*>(block)[23] != mark)
                EXPECT(static_cast<BYTE*>(block)[23], mark);
            OK(DosSubFreeMem(serialPool, block, 24));
        }
    }
}

void Serialized() {
    serialPool = Allocate(SerialSize);
    OK(DosSubSetMem(serialPool, DOSSUB_INIT | DOSSUB_SERIALIZE, SerialSize));
    TID threads[2];
    for (ULONG i = 0; i < 2; ++i)
        OK(DosCreateThread(
            &threads[i], [](ULONG mark) { Churn(mark); }, i + 1, CREATE_READY, 0x8000));
    Churn(3);
    for (TID& thread : threads)
        DosWaitThread(&thread, DCWW_WAIT);
    // Checked only after both threads have ended. A block that was lost or left unmerged would
    // make this request for the whole pool fail.
    EXPECT(Offset(serialPool, SerialSize - Header), Header);
}

// The pool lies in named shared memory: the owner sets it up, another process attaches to it.
void Owner() {
    PVOID shared = nullptr;
    OK(DosAllocSharedMem(&shared, PoolName, PageSize, ReadWrite | PAG_COMMIT));
    BYTE* const base = static_cast<BYTE*>(shared);
    OK(DosSubSetMem(base, DOSSUB_INIT | DOSSUB_SERIALIZE, PageSize));
    EXPECT(Offset(base, 100), Header);
    Print("ready\n");
    char byte;
    ULONG count = 0;
    DosRead(StandardInput, &byte, 1, &count);
    EXPECT(Offset(base, 16), Header); // the other process freed the first block
    // The 16 and 88 bytes fill exactly the 104 that were freed. The next block starts at Header +
    // 112, not Header + 104, because the 8 bytes that Attacher took are still in use although that
    // process has ended.
    EXPECT(Offset(base, 88), Header + 16);
    EXPECT(Offset(base, 8), Header + 112);
}

void Attacher() {
    PVOID shared = nullptr;
    OK(DosGetNamedSharedMem(&shared, PoolName, PAG_READ | PAG_WRITE));
    BYTE* const base = static_cast<BYTE*>(shared);
    // Without DOSSUB_INIT the call attaches to the existing pool; with it the owner's block would
    // be forgotten, and the next allocation would lie at Header.
    OK(DosSubSetMem(base, DOSSUB_SERIALIZE, PageSize));
    EXPECT(Offset(base, 8), Header + 104);
    OK(DosSubFreeMem(base, base + Header, 100));
}

// The 16-bit entries give offsets within the segment and use other flags: 1 sets a pool up and 0
// grows it. A size of 0 means 64 KB, which is refused while the segment has 1000 bytes.
void Segments() {
    SEL selector = 0;
    OK(Call16(Dos16AllocSeg, 1000, ToFar16(&selector), 0));
    struct Setup {
        SEL selector;
        USHORT flags, size;
        APIRET result;
    } const setups[] = {
        {0, 1, 1000, ERROR_DOSSUB_BADSELECTOR},    {selector, 2, 1000, ERROR_DOSSUB_BADFLAG},
        {selector, 1, 2000, ERROR_DOSSUB_BADSIZE}, // more than the segment
        {selector, 1, 0, ERROR_DOSSUB_BADSIZE},    // 64 KB
        {selector, 1, 16, ERROR_DOSSUB_BADSIZE},   {selector, 1, 800, NO_ERROR},
        {selector, 0, 400, ERROR_DOSSUB_SHRINK},   {selector, 0, 1000, NO_ERROR},
    };
    for (const Setup& setup : setups)
        EXPECT(Call16(Dos16SubSet, setup.selector, setup.flags, setup.size), setup.result);

    USHORT offset = 0;
    OK(Call16(Dos16SubAlloc, selector, ToFar16(&offset), 10));
    EXPECT(offset, Header);
    OK(Call16(Dos16SubAlloc, selector, ToFar16(&offset), 8));
    EXPECT(offset, Header + 16);
    EXPECT(Call16(Dos16SubAlloc, selector, ToFar16(&offset), 1000), ERROR_DOSSUB_NOMEM);
    EXPECT(Call16(Dos16SubFree, selector, Header + 24, 8), ERROR_DOSSUB_OVERLAP);
    OK(Call16(Dos16SubFree, selector, Header, 10));
    OK(Call16(Dos16SubAlloc, selector, ToFar16(&offset), 16));
    EXPECT(offset, Header);

    // Growing follows the segment.
    OK(Call16(Dos16ReallocSeg, 0, selector));
    OK(Call16(Dos16SubSet, selector, 0, 0));
    OK(Call16(Dos16SubAlloc, selector, ToFar16(&offset), 0x8000));
    EXPECT(offset, Header + 24);
    EXPECT(Call16(Dos16SubFree, 0, Header, 16), ERROR_DOSSUB_BADSELECTOR);
    OK(Call16(Dos16FreeSeg, selector));
}

// The accepted frequencies are 0x25 to 0x7FFF. Both ends are played and the values just outside
// them refused. The calls last as long as their tones, so two of 100 ms take at least 200 ms.
void Beep() {
    EXPECT(DosBeep(0x24, 1), ERROR_INVALID_FREQUENCY);
    EXPECT(DosBeep(0x8000, 1), ERROR_INVALID_FREQUENCY);
    EXPECT(Call16(Dos16Beep, 0x24, 1), ERROR_INVALID_FREQUENCY);
    const ULONG start = Milliseconds();
    OK(DosBeep(0x25, 100));
    OK(Call16(Dos16Beep, 0x7FFF, 100));
    EXPECT(Milliseconds() - start >= 200, true);
}

// Each snippet works on the words at ECX with EAX; it is run on ordinary memory and on
// thread-local memory, and the two must end alike.
using Snippet = ULONG (*)(ULONG* words, ULONG value, ULONG* flags);

// Saves the processor's flags right after the body, before other code can change them. The value
// returned is what the body left in EAX. A body must stay within the 16 bytes at ECX and keep ECX
// itself.
#define SNIPPET(body)                                                                              \
    [](ULONG* words, ULONG value, ULONG* flags) {                                                  \
        ULONG after;                                                                               \
        asm volatile(body "\n pushf\n pop %%edx"                                                   \
                     : "+a"(value), "=&d"(after)                                                   \
                     : "c"(words)                                                                  \
                     : "memory", "cc");                                                            \
        *flags = after;                                                                            \
        return value;                                                                              \
    }

// Called by the last snippet through a pointer that lies in the memory under test. It may change
// EAX but not ECX, since the asm statement tells the compiler nothing of such a change.
ULONG FortyTwo() {
    return 42;
}

// The entry that calls through memory must stay the last one, because ThreadLocal gives the last
// snippet a function's address as its value. New snippets belong before it.
const Snippet Snippets[] = {
    SNIPPET("movl (%%ecx), %%eax"),
    SNIPPET("addl %%eax, (%%ecx)"),
    SNIPPET("subl 4(%%ecx), %%eax"),
    SNIPPET("stc; adcl %%eax, 8(%%ecx)"),
    SNIPPET("stc; sbbl (%%ecx), %%eax"),
    SNIPPET("cmpl %%eax, (%%ecx)"),
    SNIPPET("cmpb %%ah, 5(%%ecx)"),
    SNIPPET("movl 4(%%ecx), %%eax; subl 4(%%ecx), %%eax"),
    SNIPPET("movb 1(%%ecx), %%ah"),
    SNIPPET("subl $5, (%%ecx)"),
    SNIPPET("xorl $0x12345678, 4(%%ecx)"),
    SNIPPET("andb $0xF0, 1(%%ecx)"),
    SNIPPET("orw %%ax, 2(%%ecx)"),
    SNIPPET("incl (%%ecx)"),
    SNIPPET("decb 2(%%ecx)"),
    SNIPPET("incw 6(%%ecx)"),
    SNIPPET("testl $0x80000000, (%%ecx)"),
    SNIPPET("testb %%al, 3(%%ecx)"),
    SNIPPET("xchgl %%eax, 4(%%ecx)"),
    SNIPPET("movzbl 1(%%ecx), %%eax"),
    SNIPPET("movsbl 3(%%ecx), %%eax"),
    SNIPPET("movswl 2(%%ecx), %%eax"),
    SNIPPET("movzwl 6(%%ecx), %%eax"),
    SNIPPET("movw %%ax, 2(%%ecx)"),
    SNIPPET("movb %%ah, 1(%%ecx)"),
    SNIPPET("movl $0x55AA55AA, 8(%%ecx)"),
    SNIPPET("movb $7, 3(%%ecx)"),
    SNIPPET("xorl %%edx, %%edx; movl 4(%%ecx,%%edx,4), %%eax"),
    SNIPPET("pushl 4(%%ecx); popl %%eax"),
    SNIPPET("pushl %%eax; popl 8(%%ecx)"),
    SNIPPET("movl %%eax, 12(%%ecx); call *12(%%ecx)"),
};

// Carry, parity, zero, sign and overflow: 0x1 + 0x4 + 0x40 + 0x80 + 0x800. Logical instructions
// leave the adjust flag undefined, so comparing it could report a difference that means nothing.
constexpr ULONG ComparedFlags = 0x8C5; // all that arithmetic sets, but the adjust flag

ULONG* threadWords;

// Each thread sees its own values at the same address.
void KeepOwnValue(ULONG value) {
    *threadWords = value;
    // The pauses give the other thread time to store its value at the same address, so memory that
    // is shared by mistake would show here.
    DosSleep(50);
    EXPECT(*threadWords, value);
    *threadWords += value;
    DosSleep(50);
    EXPECT(*threadWords, 2 * value);
}

void ThreadLocal() {
    ULONG* words = nullptr;
    EXPECT(DosAllocThreadLocalMemory(0, &words), ERROR_INVALID_PARAMETER);
    EXPECT(DosAllocThreadLocalMemory(9, &words), ERROR_INVALID_PARAMETER);
    EXPECT(DosAllocThreadLocalMemory(1, nullptr), ERROR_INVALID_PARAMETER);
    ULONG* blocks[4];
    // Four blocks of 8 words, the largest size allowed, use up all there is, so even one more word
    // is refused.
    for (ULONG*& block : blocks)
        OK(DosAllocThreadLocalMemory(8, &block));
    EXPECT(blocks[1] - blocks[0], 8);
    EXPECT(DosAllocThreadLocalMemory(1, &words), ERROR_NOT_ENOUGH_MEMORY);
    OK(DosFreeThreadLocalMemory(blocks[1]));
    EXPECT(DosFreeThreadLocalMemory(blocks[1]), ERROR_INVALID_PARAMETER);
    EXPECT(DosFreeThreadLocalMemory(blocks[2] + 1), ERROR_INVALID_PARAMETER);
    OK(DosAllocThreadLocalMemory(4, &words));
    // The freed block is the only hole, so the new one must lie there. Its 4 words are all that
    // the snippets touch.
    EXPECT(words, blocks[1]);

    ULONG ordinary[4];
    for (ULONG i = 0; i < std::size(Snippets); ++i) {
        // The values are chosen for carries and sign changes. Adding 0x7FFF80FF to the first word
        // gives 0x00FF0000 with a carry, and its highest byte, 0x80, is negative when extended
        // with its sign.
        const ULONG start[] = {0x80FF7F01, 0x12345678, 0xFFFFFFFF, 0};
        std::memcpy(ordinary, start, sizeof start);
        for (ULONG word = 0; word < 4; ++word)
            words[word] = start[word];
        const ULONG value = i == std::size(Snippets) - 1 ? ULONG(FortyTwo) : 0x7FFF80FF;
        ULONG expectedFlags, flags;
        // The run on ordinary memory sets what the other run must match, so no result is written
        // down by hand. Both start from the same words and value.
        const ULONG expected = Snippets[i](ordinary, value, &expectedFlags);
        EXPECT(Snippets[i](words, value, &flags), expected);
        EXPECT(flags & ComparedFlags, expectedFlags & ComparedFlags);
        for (ULONG word = 0; word < 4; ++word)
            EXPECT(words[word], ordinary[word]);
        // Every snippet is checked on the same source lines, so only this number tells which one
        // differed.
        if (hasFailed) {
            Print("snippet %lu\n", i);
            return;
        }
    }

    threadWords = blocks[0];
    *threadWords = 10;
    TID threads[2];
    for (ULONG i = 0; i < 2; ++i)
        OK(DosCreateThread(&threads[i], KeepOwnValue, 100 * (i + 1), CREATE_READY, 0x8000));
    for (TID& thread : threads)
        DosWaitThread(&thread, DCWW_WAIT);
    // The two threads stored 100 and 200 and their doubles at this address, and the main thread
    // must still see its own 10.
    EXPECT(*threadWords, 10);
}

// What the system keeps for itself in the program's memory the program may use, but not free or
// decommit: the layer relies on it.
void SystemObjects() {
    TIB* tib = nullptr;
    PIB* pib = nullptr;
    OK(DosGetInfoBlocks(&tib, &pib));
    ULONG screen = 0;
    USHORT size = 0;
    OK(Call16(Vio16GetBuf, ToFar16(&screen), ToFar16(&size), 0));
    SEL global = 0, local = 0;
    OK(Call16(Dos16GetInfoSeg, ToFar16(&global), ToFar16(&local)));
    for (PVOID kept : {PVOID(tib), PVOID(pib), Far16<void>::FromBits(screen).Flat(),
                       Far16<void>{0, global}.Flat()}) {
        // One byte is enough to ask for the change, as protection and commitment apply to whole
        // pages.
        EXPECT(DosSetMem(kept, 1, PAG_DECOMMIT), ERROR_ACCESS_DENIED);
        EXPECT(DosSetMem(kept, 1, PAG_READ), ERROR_ACCESS_DENIED);
        EXPECT(DosFreeMem(kept), ERROR_ACCESS_DENIED);
        EXPECT(PageFlags(kept) & (PAG_COMMIT | PAG_WRITE), PAG_COMMIT | PAG_WRITE);
    }
    // The program's own objects stay its own.
    BYTE* const own = Allocate(PageSize);
    OK(DosSetMem(own, PageSize, PAG_DECOMMIT));
    OK(DosFreeMem(own));
}

// Changed by the handler, behind the compiler's back.
volatile ULONG guardsSeen = 0;

// Only counts, and then passes the exception on. The system's default handling turns the guard
// page into an ordinary one and repeats the access, so the program continues.
ULONG CountGuards(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*,
                  PVOID) {
    if (report->ExceptionNum == XCPT_GUARD_PAGE_VIOLATION)
        guardsSeen = guardsSeen + 1;
    return XCPT_CONTINUE_SEARCH;
}

// A call whose buffer reaches a guard page fails as on uncommitted memory, and leaves the guard
// page to the program, whose own touch is what its handler hears of.
void GuardPages() {
    EXCEPTIONREGISTRATIONRECORD registration{nullptr, CountGuards};
    OK(DosSetExceptionHandler(&registration));
    BYTE* const base = Allocate(2 * PageSize);
    OK(DosSetMem(base + PageSize, PageSize, ReadWrite | PAG_GUARD));
    // Lays the structure across the boundary: its first half ends the ordinary page and its second
    // half starts the guard page.
    auto* const time = reinterpret_cast<DATETIME*>(base + PageSize - sizeof(DATETIME) / 2);
    EXPECT(DosGetDateTime(time), ERROR_INVALID_PARAMETER);
    EXPECT(PageFlags(base + PageSize) & PAG_GUARD, PAG_GUARD);
    EXPECT(guardsSeen, 0);
    *reinterpret_cast<volatile BYTE*>(base + PageSize) = 1;
    EXPECT(guardsSeen, 1);
    OK(DosGetDateTime(time)); // the page is an ordinary one now
    // The registration lies on this function's stack, so it must leave the chain of handlers
    // before the function returns.
    OK(DosUnsetExceptionHandler(&registration));
}

// The timer's own thread clears the semaphore, wherever the program has put it.
void TimerOnTakenMemory() {
    // The semaphore lies in memory that is decommitted for 50 ms while a timer of 1 ms keeps
    // running, so the timer's thread meets the missing page many times. The role passes if the
    // process survives this and the timer can still be stopped.
    BYTE* const block = Allocate(PageSize);
    USHORT timer = 0;
    OK(Call16(Dos16TimerStart, 1ul, ToFar16(reinterpret_cast<ULONG*>(block)), ToFar16(&timer)));
    DosSleep(20);
    OK(DosSetMem(block, PageSize, PAG_DECOMMIT));
    DosSleep(50);
    OK(DosSetMem(block, PageSize, PAG_COMMIT | PAG_DEFAULT));
    DosSleep(20);
    OK(Call16(Dos16TimerStop, timer));
}

// The names are the arguments that the tests pass, so a role that is renamed here must be renamed
// there too.
const struct {
    const char* name;
    void (*play)();
} Roles[] = {
    {"TimerOnTakenMemory", TimerOnTakenMemory},
    {"GuardPages", GuardPages},
    {"SystemObjects", SystemObjects},
    {"ThreadLocal", ThreadLocal},
    {"Errors", Errors},
    {"AgainstAModel", AgainstAModel},
    {"Growth", Growth},
    {"Sparse", Sparse},
    {"Anywhere", Anywhere},
    {"Serialized", Serialized},
    {"Owner", Owner},
    {"Attacher", Attacher},
    {"Segments", Segments},
    {"Beep", Beep},
};

} // namespace

int main(int argc, char** argv) {
    for (const auto& role : Roles)
        if (argc > 1 && std::strcmp(argv[1], role.name) == 0) {
            role.play();
            return hasFailed;
        }
    // No role was named, or an unknown one. The code differs from 1 so that a misspelt name is not
    // taken for a failed check.
    return 2;
}
