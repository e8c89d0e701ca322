#include "platform/core/tiles.h"

#include <asm/ldt.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "os2/memory.h"
#include "platform/core/process.h"

namespace {

constexpr int WriteDescriptor = 0x11;

struct Segment {
    ULONG size;
    SegmentKind kind;
};
Segment segments[TiledLimit / TileSize];

} // namespace

void DescribeTile(ULONG address, SegmentKind kind, ULONG size) {
    const ULONG index = address / TileSize;
    if (segments[index].size == size && segments[index].kind == kind)
        return;
    const bool isCode = kind == SegmentKind::Code16 || kind == SegmentKind::Code32;
    user_desc descriptor{};
    descriptor.entry_number = index;
    descriptor.base_addr = index * TileSize;
    descriptor.limit = size - 1;
    descriptor.seg_32bit = kind == SegmentKind::Code32;
    descriptor.contents = isCode ? MODIFY_LDT_CONTENTS_CODE : MODIFY_LDT_CONTENTS_DATA;
    descriptor.read_exec_only = kind == SegmentKind::ReadOnlyData;
    if (syscall(SYS_modify_ldt, WriteDescriptor, &descriptor, sizeof descriptor) != 0)
        AbandonProcess("this kernel gives no 16-bit selectors: %s", std::strerror(errno));
    segments[index] = {size, kind};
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
