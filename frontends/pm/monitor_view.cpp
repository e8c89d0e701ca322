#include "frontends/pm/monitor_view.h"

#include <algorithm>
#include <new>
#include <utility>

#include "common/names.h"
#include "frontends/pm/messages.h"
#include "frontends/pm/program.h"
#include "frontends/pm/threads.h"
#include "os2/errors.h"
#include "os2/gpi_text.h"
#include "os2/lib/format_string.h"

namespace {

constexpr LONG LeftMargin = 10;
constexpr char QuestionTitle[] = "Trace Monitoring";

struct Counter {
    MonitorRequest notice;
    PCSZ label;
    ULONG hiddenFlag;
    ULONG divisor;
    PCSZ unit;

    ULONG value = 0;
    RECTL place = {}; // of the number; empty when it is hidden
};

constexpr Counter ApiCounter{ApiCount, "Number APIs  ", NoApiCount, 1, ""};
constexpr Counter LengthCounter{FileLength, "File Length  ", NoFileLength, 1024, "KB"};

struct MonitorEntry {
    PID pid;
    MonitorStartBlock start;
    Counter counters[2] = {ApiCounter, LengthCounter};
    LONG titleBaseline = 0;
    MonitorEntry* next = nullptr;

    bool Shows(const Counter& counter) const { return !(start.monitorFlags & counter.hiddenFlag); }
};

struct MonitorView {
    HMTX mutex;
    LONG lineHeight, labelWidth, numberWidth;

    LONG clientHeight;
    LONG missingHeight;  // how much higher the client must be for the last line to fit
    MonitorEntry* first; // the newest
} view;

LONG TextWidth(HPS space, std::string_view text) {
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(space, text.size(), text.data(), std::size(box), box);
    return box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x;
}

void DrawText(HPS space, POINTL start, std::string_view text) {
    GpiCharStringAt(space, &start, text.size(), text.data());
}

// Gives the link that points to the entry, or the null one at the end of the list.
MonitorEntry*& FindMonitorEntry(PID process) {
    MonitorEntry** link = &view.first;
    while (*link && (*link)->pid != process)
        link = &(*link)->next;
    return *link;
}

void LayOutMonitorLines() {
    const LONG height = view.lineHeight;
    const LONG left = LeftMargin + view.labelWidth;
    LONG y = view.clientHeight - height;
    for (MonitorEntry* entry = view.first; entry; entry = entry->next) {
        entry->titleBaseline = y;
        for (Counter& counter : entry->counters) {
            if (entry->Shows(counter)) {
                y -= height;
                counter.place = {left, y, left + view.numberWidth, y + height};
            }
        }
        y -= 2 * height;
    }

    view.missingHeight = view.first ? -(y + 3 * height / 2) : 0;
    if (view.missingHeight > 0)
        WinPostMsg(program.client, MonitorOverflowMessage, nullptr, nullptr);
}

void ShowChangedList() {
    LayOutMonitorLines();
    WinInvalidateRect(program.client, nullptr, FALSE);
}

void DeleteEntry(MonitorEntry*& link) {
    delete std::exchange(link, link->next);
}

// With a little to spare; 0 when the lines fit.
LONG HeightToAdd() {
    constexpr LONG Spare = 2, SpareFromBarsOnly = 5;
    const MutexLock lock(view.mutex);
    if (view.missingHeight <= 0)
        return 0;
    return view.missingHeight + (view.clientHeight == 0 ? SpareFromBarsOnly : Spare);
}

void GrowMainWindow(LONG extra) {
    SWP frame;
    if (extra == 0 || !WinQueryWindowPos(program.frame, &frame))
        return;
    LONG bottom = frame.y - extra;
    if (bottom < 0 &&
        AskYesNo(QuestionTitle, "Main window too close to bottom of screen to display "
                                "all trace monitoring information, reposition?"))
        bottom = 0;
    WinSetWindowPos(program.frame, HWND_TOP, frame.x, bottom, frame.cx, frame.cy + extra,
                    SWP_MOVE | SWP_SIZE);
}

} // namespace

bool AddMonitorEntry(PID process, const MonitorStartBlock& block) {
    auto* const entry = new (std::nothrow) MonitorEntry{process, block};
    if (!entry)
        return false;
    // Another process wrote these.
    entry->start.executablePath[CCHMAXPATH - 1] = entry->start.logPath[CCHMAXPATH - 1] = '\0';

    const MutexLock lock(view.mutex);
    entry->next = std::exchange(view.first, entry);
    ShowChangedList();
    return true;
}

void UpdateMonitorEntry(PID process, MonitorRequest notice, ULONG value) {
    const MutexLock lock(view.mutex);
    MonitorEntry* const entry = FindMonitorEntry(process);
    if (!entry)
        return;
    Counter& counter = *std::ranges::find(entry->counters, notice, &Counter::notice);
    counter.value = value;
    WinInvalidateRect(program.client, &counter.place, FALSE);
}

void RemoveMonitorEntry(PID process) {
    const MutexLock lock(view.mutex);
    if (MonitorEntry*& link = FindMonitorEntry(process)) {
        DeleteEntry(link);
        ShowChangedList();
    }
}

void ClearMonitorView() {
    ReleaseAsOftenAsOwned(view.mutex);
    const MutexLock lock(view.mutex);
    while (view.first)
        DeleteEntry(view.first);
    ShowChangedList();
}

void SetUpMonitorView(HPS space) {
    if (DosCreateMutexSem(nullptr, &view.mutex, 0, FALSE) != NO_ERROR)
        ReportPmFatalError("Unable to create trace monitor semaphore");
    view.labelWidth =
        std::max(TextWidth(space, ApiCounter.label), TextWidth(space, LengthCounter.label));
    view.numberWidth = TextWidth(space, "4294967295");
    FONTMETRICS font;
    if (GpiQueryFontMetrics(space, sizeof font, &font))
        view.lineHeight = font.lMaxBaselineExt;
}

void ResizeMonitorView(LONG clientHeight) {
    const MutexLock lock(view.mutex);
    view.clientHeight = clientHeight;
    LayOutMonitorLines();
}

void PaintMonitorView(HPS space) {
    const MutexLock lock(view.mutex);
    for (const MonitorEntry* entry = view.first; entry; entry = entry->next) {
        GpiSetColor(space, CLR_RED);
        DrawText(space, {LeftMargin, entry->titleBaseline},
                 Formatted("%s (%s, PID %04lX)", entry->start.logPath,
                           FileNamePart(entry->start.executablePath), entry->pid));
        GpiSetColor(space, CLR_BLUE);
        for (const Counter& counter : entry->counters) {
            if (!entry->Shows(counter))
                continue;
            DrawText(space, {LeftMargin, counter.place.yBottom}, counter.label);
            DrawText(space, {counter.place.xLeft, counter.place.yBottom},
                     Formatted("%lu%s", counter.value / counter.divisor, counter.unit));
        }
    }
}

// Messages go on arriving while a question is shown, and programs may come and go meanwhile.
void OfferRoomForMonitorView() {
    static bool asking;
    if (asking || HeightToAdd() == 0)
        return;
    asking = true;
    if (AskYesNo(QuestionTitle, "Main window height too small to display all trace monitoring "
                                "information, resize?"))
        GrowMainWindow(HeightToAdd());
    asking = false;
}
