/*
 * Installs the local descriptors behind 16-bit selectors through Linux's modify_ldt, and converts
 * pointers between the flat and the 16-bit form. A tile's index is also its descriptor's entry
 * number. `segments` remembers what each tile was last given, which spares DescribeTile needless
 * system calls and answers questions about a selector.
 */
#include "platform/core/tiles.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "os2/memory.h"
#include "platform/core/local_info.h"
#include "platform/core/process.h"
#include "platform/core/thread_control.h"

namespace {

constexpr int WriteDescriptor = 0x11;

struct Segment {
    ULONG size;
    SegmentKind kind;
};
// A size of 0 stands for a tile not described, or rebased. It matches no size that DescribeTile
// takes, so the next description is written.
Segment segments[TiledLimit / TileSize];

void Install(const user_desc& descriptor) {
    if (syscall(SYS_modify_ldt, WriteDescriptor, &descriptor, sizeof descriptor) != 0)
        AbandonProcess("this kernel gives no 16-bit selectors: %s", std::strerror(errno));
}

void WriteSegment(ULONG index, ULONG base, SegmentKind kind, ULONG size, bool isPresent = true) {
    const bool isCode = kind == SegmentKind::Code16 || kind == SegmentKind::Code32;
    user_desc descriptor{};
    descriptor.entry_number = index;
    descriptor.base_addr = base;
    descriptor.limit = size - 1;
    descriptor.seg_32bit = kind == SegmentKind::Code32;
    descriptor.contents = isCode ? MODIFY_LDT_CONTENTS_CODE : MODIFY_LDT_CONTENTS_DATA;
    descriptor.read_exec_only = kind == SegmentKind::ReadOnlyData;
    descriptor.seg_not_present = !isPresent;
    Install(descriptor);
    segments[index] = {size, kind};
}

} // namespace

void DescribeTile(ULONG address, SegmentKind kind, ULONG size) {
    const ULONG index = address / TileSize;
    if (segments[index].size != size || segments[index].kind != kind)
        WriteSegment(index, index * TileSize, kind, size);
}

void MakeTileAbsent(ULONG address) {
    const ULONG index = address / TileSize;
    WriteSegment(index, index * TileSize, segments[index].kind, segments[index].size, false);
}

void DescribeCodeAlias(ULONG address, SEL data) {
    WriteSegment(address / TileSize, TileOf(data), SegmentKind::Code16, SegmentSize(data));
}

user_desc FlatDescriptor(ULONG index, ULONG base) {
    constexpr ULONG LastPage = 0xFFFFF;
    user_desc descriptor{};
    descriptor.entry_number = index;
    descriptor.base_addr = base;
    // Counted in pages of 4 KB: the last page is 0xFFFFF, so the segment reaches 4 GB.
    descriptor.limit = LastPage;
    descriptor.limit_in_pages = descriptor.seg_32bit = descriptor.useable = true;
    return descriptor;
}

void RebaseTile(ULONG address, ULONG base) {
    Install(FlatDescriptor(address / TileSize, base));
    segments[address / TileSize] = {};
}

bool Is32BitCode(SEL selector) {
    return !IsTileSelector(selector) || segments[selector >> 3].kind == SegmentKind::Code32;
}

ULONG SegmentSize(SEL selector) {
    return IsTileSelector(selector) ? segments[selector >> 3].size : 0;
}

SEL FlatCodeSelector() {
    SEL selector;
    asm("movw %%cs, %0" : "=r"(selector));
    return selector;
}

SEL FlatDataSelector() {
    SEL selector;
    asm("movw %%ss, %0" : "=r"(selector));
    return selector;
}

// A null pointer stays one.
[[gnu::naked, gnu::regparm(1)]] ULONG DosFlatToSel(ULONG) {
    // The argument comes and goes in EAX. 0x00123456 turns to 0x34560012, whose low half becomes
    // 0x0090 and then 0x0097; turned back, it is 0x00973456, selector 0x97 and offset 0x3456.
    asm("testl %eax, %eax\n"
        "jz 1f\n"
        "roll $16, %eax\n"
        "shlw $3, %ax\n"
        "orb $7, %al\n"
        "roll $16, %eax\n"
        "1: ret");
}

// The local information segment's selector gives the caller's own copy, as a load of it would.
// The caller's FS has its TIB, and so the copy's address after the TIB2.
static_assert(OwnLocalInfoAfterTib2 == 16);
// Undoes DosFlatToSel: 0x00973456 turns to 0x34560097, the shift drops the low three bits to leave
// 0x0012, and turning back gives 0x00123456. Selector 0 skips the comparison, so it never passes
// for the segment's. At 2, the shift leaves only the offset, to which the copy's address is added;
// EDX is kept for the caller.
[[gnu::naked, gnu::regparm(1)]] ULONG DosSelToFlat(ULONG) {
    asm("roll $16, %eax\n"
        "testw %ax, %ax\n"
        "jz 1f\n"
        "cmpw LocalInfoSelector, %ax\n"
        "je 2f\n"
        "1: shrw $3, %ax\n"
        "roll $16, %eax\n"
        "ret\n"
        "2: shrl $16, %eax\n"
        "pushl %edx\n"
        "movl %fs:12, %edx\n"
        "addl 16(%edx), %eax\n"
        "popl %edx\n"
        "ret");
}
