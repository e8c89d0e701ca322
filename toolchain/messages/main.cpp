// os2msg [-z] [-l] OUTPUT.MSG SOURCE: compiles a text of messages into a message file.
//
// The index follows the header; -z says so by an offset of 0 in the header, as other makers'
// tools do. Its offsets have 16 bits where the file is small enough, or with -l always 32.
//
// The source names its component on the first line that is not a comment (";"). Then each message
// starts with a line such as "SYS0002E: The file cannot be found.", and the lines that follow it
// until the next such line belong to it. The letter after the number is the type.
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "os2/message_files.h"

namespace {

[[noreturn]] void Fail(const std::string& text) {
    std::cerr << "os2msg: " << text << '\n';
    std::exit(1);
}

struct Message {
    char type;
    std::string text;
};

struct Source {
    std::string component;
    std::map<USHORT, Message> messages;
};

std::string WithoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line;
}

Source Read(std::istream& input, const std::string& name) {
    Source source;
    Message* current = nullptr;
    const std::regex start("([A-Z]{3})([0-9]{4})([EWIHP?]): ?(.*)");
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        line = WithoutLineEnd(line);
        std::smatch parts;
        if (source.component.empty()) {
            if (line.empty() || line[0] == ';')
                continue;
            if (line.size() != ComponentLength)
                Fail(name + ":" + std::to_string(number) + ": a component of 3 letters is missing");
            source.component = line;
        } else if (std::regex_match(line, parts, start)) {
            if (parts[1] != source.component)
                Fail(name + ":" + std::to_string(number) + ": another component");
            const auto id = USHORT(std::stoi(parts[2]));
            const auto [entry, isNew] =
                source.messages.try_emplace(id, parts[3].str()[0], parts[4]);
            if (!isNew)
                Fail(name + ":" + std::to_string(number) + ": a second message " + parts[2].str());
            current = &entry->second;
        } else if (current) {
            current->text += "\r\n" + line;
        } else if (!line.empty() && line[0] != ';') {
            Fail(name + ":" + std::to_string(number) + ": text before the first message");
        }
    }
    if (source.messages.empty())
        Fail(name + ": no messages");
    return source;
}

// What the file keeps of a message.
std::string Stored(const Message& message) {
    std::string text = message.text;
    if (text.ends_with("%0"))
        text.resize(text.size() - 2);
    else if (message.type != EmptyMessageType)
        text += "\r\n";
    return message.type + text;
}

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

struct Layout {
    bool isIndexOffsetZero = false;
    bool isIndexLong = false;
};

std::string Compile(const Source& source, const std::string& fileName, const Layout& layout) {
    const USHORT first = source.messages.begin()->first;
    const USHORT count = source.messages.rbegin()->first - first + 1;

    // Numbers that the source skips are empty messages, so that the index has no holes.
    std::string texts;
    std::vector<ULONG> starts;
    for (USHORT number = first; starts.size() < count; ++number) {
        starts.push_back(texts.size());
        const auto found = source.messages.find(number);
        texts += found == source.messages.end() ? std::string(1, EmptyMessageType)
                                                : Stored(found->second);
    }

    const size_t shortIndexEnd = sizeof(MessageFileHeader) + count * sizeof(USHORT);
    const bool hasShortIndex =
        !layout.isIndexLong && shortIndexEnd + sizeof(MessageFileCountry) + texts.size() <= 0xFFFF;
    const size_t indexEnd =
        sizeof(MessageFileHeader) + count * (hasShortIndex ? sizeof(USHORT) : sizeof(ULONG));
    const size_t textStart = indexEnd + sizeof(MessageFileCountry);

    MessageFileHeader header{};
    std::memcpy(header.signature, MessageFileSignature, sizeof header.signature);
    source.component.copy(header.component, ComponentLength);
    header.count = count;
    header.firstNumber = first;
    header.hasShortIndex = hasShortIndex;
    header.version = MessageFileVersion;
    header.indexOffset = layout.isIndexOffsetZero ? 0 : sizeof header;
    header.countryOffset = USHORT(indexEnd);

    std::string bytes;
    Append(bytes, header);
    for (const ULONG start : starts) {
        if (hasShortIndex)
            Append(bytes, USHORT(textStart + start));
        else
            Append(bytes, ULONG(textStart + start));
    }
    MessageFileCountry country{};
    country.bytesPerCharacter = 1;
    country.country = 1;
    country.languageFamily = 1;
    country.languageVersion = 1;
    country.codePageCount = 2;
    country.codePages[0] = 437;
    country.codePages[1] = 850;
    fileName.copy(country.fileName, sizeof country.fileName - 1);
    Append(bytes, country);
    return bytes + texts;
}

} // namespace

int main(int argc, char** argv) {
    Layout layout;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (std::strcmp(argv[first], "-z") == 0)
            layout.isIndexOffsetZero = true;
        else if (std::strcmp(argv[first], "-l") == 0)
            layout.isIndexLong = true;
        else
            Fail(std::string("unknown option ") + argv[first]);
    }
    if (argc - first != 2)
        Fail("usage: os2msg [-z] [-l] OUTPUT.MSG SOURCE");
    std::ifstream input(argv[first + 1]);
    if (!input)
        Fail(std::string("cannot read ") + argv[first + 1]);
    const std::string output = argv[first];
    const std::string bytes =
        Compile(Read(input, argv[first + 1]), output.substr(output.find_last_of('/') + 1), layout);
    std::ofstream file(output, std::ios::binary);
    if (!file.write(bytes.data(), bytes.size()) || !file.flush())
        Fail("cannot write " + output);
    return 0;
}
