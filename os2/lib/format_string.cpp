/*
 * Prints into a string that doubles whenever the sink runs full, starting at 64 characters, and
 * cuts off the unused rest at the end.
 */
#include "os2/lib/format_string.h"

namespace {

struct StringSink : Sink {
    std::string text;
};

void Grow(Sink& sink) {
    constexpr size_t FirstSize = 64;
    std::string& text = static_cast<StringSink&>(sink).text;
    const size_t used = text.size();
    text.resize(used == 0 ? FirstSize : 2 * used);
    // Resizing may move the text, so both pointers are derived anew.
    sink.next = text.data() + used;
    sink.end = text.data() + text.size();
}

} // namespace

std::string Formatted(const char* format, ...) {
    StringSink sink{{.drain = Grow}, {}};
    va_list arguments;
    va_start(arguments, format);
    PrintList(sink, format, arguments);
    va_end(arguments);
    // After 70 characters the string has 128, of which 58 are free, so 70 remain. If nothing was
    // printed, both pointers are still null and the size stays 0.
    sink.text.resize(sink.text.size() - (sink.end - sink.next));
    return std::move(sink.text);
}
