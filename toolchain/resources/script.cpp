#include "toolchain/resources/script.h"

#include <fstream>
#include <map>
#include <regex>

#include "toolchain/link/bytes.h"

namespace {

enum class Kind { Name, Number, Text, Sign, End };

struct Token {
    Kind kind;
    std::string text;
    std::string place;
};

// Lines that start with # are for the C++ compiler, which reads the same header of ids.
void Scan(const std::string& path, std::vector<Token>& tokens) {
    static const std::regex token(R"re(\s+|//.*|#.*|([A-Za-z_]\w*)|(\d\w*)|"([^"]*)"|(.))re");
    std::ifstream file(path);
    if (!file)
        Fail("cannot read " + path);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        const std::string place = path + ":" + std::to_string(++number);
        for (std::sregex_iterator match(line.begin(), line.end(), token), end; match != end;
             ++match) {
            for (size_t group = 1; group < match->size(); ++group) {
                if ((*match)[group].matched)
                    tokens.push_back({Kind(group - 1), match->str(group), place});
            }
        }
    }
}

struct Pattern {
    std::vector<std::string> parameters;
    const Token* body;
};

// A copy of a reader is a scope: it sees the names defined so far and keeps its own to itself.
struct Reader {
    const Token* next;
    std::map<std::string, Value> names = {};
    std::map<std::string, Pattern> patterns = {};

    [[noreturn]] void Refuse(const std::string& wanted) const {
        Fail(next->place + ": expected " + wanted + " before '" + next->text + "'");
    }

    bool Sees(std::string_view text) const {
        return next->kind != Kind::Text && next->text == text;
    }

    bool Accept(std::string_view text) {
        const bool seen = Sees(text);
        next += seen;
        return seen;
    }

    void Expect(const std::string& text) {
        if (!Accept(text))
            Refuse("'" + text + "'");
    }

    std::string ReadName() {
        if (next->kind != Kind::Name)
            Refuse("a name");
        return next++->text;
    }

    long AsNumber(const Value& value) const {
        if (!std::holds_alternative<long>(value))
            Refuse("a number");
        return std::get<long>(value);
    }

    Value ReadFactor() {
        if (Accept("(")) {
            const Value value = ReadValue();
            Expect(")");
            return value;
        }
        if (next->kind == Kind::Number)
            return std::stol(next++->text, nullptr, 0);
        if (next->kind == Kind::Text)
            return next++->text;
        if (!names.contains(next->text))
            Refuse("a value");
        return names[next++->text];
    }

    long ReadDivisor() {
        const long divisor = AsNumber(ReadFactor());
        if (divisor == 0)
            Refuse("a divisor other than 0");
        return divisor;
    }

    Value ReadTerm() {
        for (Value value = ReadFactor();;) {
            if (Accept("*"))
                value = AsNumber(value) * AsNumber(ReadFactor());
            else if (Accept("/"))
                value = AsNumber(value) / ReadDivisor();
            else if (Accept("%"))
                value = AsNumber(value) % ReadDivisor();
            else
                return value;
        }
    }

    Value ReadValue() {
        for (Value value = ReadTerm();;) {
            if (Accept("+"))
                value = AsNumber(value) + AsNumber(ReadTerm());
            else if (Accept("-"))
                value = AsNumber(value) - AsNumber(ReadTerm());
            else
                return value;
        }
    }

    // Returns the start of the block, for Replay.
    const Token* SkipBlock() {
        const Token* const start = next;
        Expect("{");
        while (!Accept("}")) {
            if (next->kind == Kind::End)
                Refuse("'}'");
            if (Sees("{"))
                SkipBlock();
            else
                ++next;
        }
        return start;
    }

    void ReadBlock(std::vector<Statement>& statements) {
        Expect("{");
        while (!Accept("}"))
            ReadStatement(statements);
    }

    void Replay(const Pattern& pattern, const std::vector<Value>& arguments,
                std::vector<Statement>& statements) const {
        Reader scope{pattern.body, names, patterns};
        for (size_t index = 0; index < arguments.size(); ++index)
            scope.names[pattern.parameters[index]] = arguments[index];
        scope.ReadBlock(statements);
    }

    void ReadConstant() {
        Expect("int");
        const std::string name = ReadName();
        Expect("=");
        names[name] = ReadValue();
        Expect(";");
    }

    void ReadPattern() {
        Pattern& pattern = patterns[ReadName()] = {};
        do
            pattern.parameters.push_back(ReadName());
        while (Accept(","));
        pattern.body = SkipBlock();
    }

    void ReadRepetition(std::vector<Statement>& statements) {
        const std::string counter = ReadName();
        Expect(",");
        const long count = AsNumber(ReadValue());
        const Pattern pattern{{counter}, SkipBlock()};
        for (long round = 0; round < count; ++round)
            Replay(pattern, {round}, statements);
    }

    void ReadPlainStatement(std::vector<Statement>& statements) {
        Statement statement{next->place, ReadName(), {}, {}};
        if (!Sees(";") && !Sees("{")) {
            do
                statement.arguments.push_back(ReadValue());
            while (Accept(","));
        }
        if (!Accept(";"))
            ReadBlock(statement.body);

        const auto pattern = patterns.find(statement.keyword);
        if (pattern == patterns.end())
            statements.push_back(std::move(statement));
        else if (statement.arguments.size() != pattern->second.parameters.size())
            statement.Refuse("has the wrong number of arguments");
        else
            Replay(pattern->second, statement.arguments, statements);
    }

    void ReadStatement(std::vector<Statement>& statements) {
        Accept("inline");
        if (Accept("constexpr"))
            ReadConstant();
        else if (Accept("PATTERN"))
            ReadPattern();
        else if (Accept("REPEAT"))
            ReadRepetition(statements);
        else
            ReadPlainStatement(statements);
    }
};

template <class T>
const T& Argument(const Statement& statement, size_t index, const std::string& kind) {
    if (index >= statement.arguments.size() ||
        !std::holds_alternative<T>(statement.arguments[index]))
        statement.Refuse("needs " + kind + " as argument " + std::to_string(index + 1));
    return std::get<T>(statement.arguments[index]);
}

} // namespace

long Statement::Number(size_t index) const {
    return Argument<long>(*this, index, "a number");
}

USHORT Statement::Word(size_t index) const {
    const long number = Number(index);
    if (number != USHORT(number))
        Refuse("needs a number from 0 to 65535 as argument " + std::to_string(index + 1));
    return number;
}

const std::string& Statement::Text(size_t index) const {
    return Argument<std::string>(*this, index, "a text");
}

void Statement::Refuse(const std::string& reason) const {
    Fail(place + ": " + keyword + " " + reason);
}

std::vector<Statement> ReadScripts(std::span<char*> paths) {
    std::vector<Token> tokens;
    for (const char* path : paths)
        Scan(path, tokens);
    tokens.push_back({Kind::End, "end of file", paths.back()});

    std::vector<Statement> statements;
    for (Reader reader{tokens.data()}; reader.next->kind != Kind::End;)
        reader.ReadStatement(statements);
    return statements;
}
