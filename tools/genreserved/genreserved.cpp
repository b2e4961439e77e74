// genreserved: writes the names that the headers of generated code define
// or declare at file scope, as the body of a sorted C++ string array.
// Usage: genreserved <macros> <code> [<macros> <code> ...] <output>, where
// each <macros> is a compiler's -dM output for the probe file and <code>
// its preprocessed text: the C compiler's, then the C++ compiler's, whose
// headers the generated C++ includes.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool identifierStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

// Every "#define NAME" of the macro dump.
void readMacros(std::istream &in, std::set<std::string> &names)
{
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#define ", 0) != 0)
            continue;
        size_t end = 8;
        while (end < line.size() && (identifierStart(line[end]) || std::isdigit(static_cast<unsigned char>(line[end]))))
            ++end;
        names.insert(line.substr(8, end - 8));
    }
}

// The tokens of C text: identifiers, numbers and single punctuation
// characters; string and character literals become one token each.
std::vector<std::string> tokens(const std::string &text)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (identifierStart(c) || std::isdigit(static_cast<unsigned char>(c))) {
            size_t start = i;
            while (i < text.size() && (identifierStart(text[i]) || std::isdigit(static_cast<unsigned char>(text[i]))))
                ++i;
            out.push_back(text.substr(start, i - start));
        } else if (c == '"' || c == '\'') {
            size_t start = i++;
            while (i < text.size() && text[i] != c)
                i += text[i] == '\\' ? 2 : 1;
            ++i;
            out.push_back(text.substr(start, 1));
        } else {
            out.push_back(std::string(1, c));
            ++i;
        }
    }
    return out;
}

// The kinds of brace: one of an enum, one of an extern "C" block, whose
// declarations are at file scope, and any other.
enum class Brace { Enum, Linkage, Other };

// The names declared outside every brace: functions, variables, typedefs,
// tags, namespaces, and the constants of enumerations wherever they stand.
void readDeclarations(const std::string &text, std::set<std::string> &names)
{
    std::vector<std::string> t = tokens(text);
    int braces = 0, parens = 0;
    std::vector<Brace> open;
    bool enumPending = false;
    for (size_t i = 0; i < t.size(); i++) {
        const std::string &s = t[i];
        const std::string next = i + 1 < t.size() ? t[i + 1] : "";
        const std::string before = i > 0 ? t[i - 1] : "";
        if (s == "enum")
            enumPending = true;
        if (s == "{") {
            bool linkage = before == "\"" && i >= 2 && t[i - 2] == "extern";
            open.push_back(enumPending ? Brace::Enum : linkage ? Brace::Linkage : Brace::Other);
            enumPending = false;
            braces += linkage ? 0 : 1;
        } else if (s == "}") {
            if (!open.empty()) {
                braces -= open.back() == Brace::Linkage ? 0 : 1;
                open.pop_back();
            }
        } else if (s == "(") {
            ++parens;
        } else if (s == ")") {
            --parens;
        } else if (s == ";") {
            enumPending = false;
        }
        if (!identifierStart(s[0]))
            continue;
        bool inEnum = !open.empty() && open.back() == Brace::Enum && parens == 0;
        if (inEnum && (before == "{" || before == ",") && (next == "," || next == "=" || next == "}"))
            names.insert(s);
        if (braces != 0)
            continue;
        bool declarator = parens == 0 && (next == "(" || next == ";" || next == "," || next == "[" || next == "=" ||
                                          next == "{" || next == ":");
        bool pointerDeclarator = parens == 1 && before == "*" && i >= 2 && t[i - 2] == "(";
        bool tag = before == "struct" || before == "union" || before == "enum" || before == "class" ||
                   before == "namespace";
        if (declarator || pointerDeclarator || tag)
            names.insert(s);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::cerr << "usage: genreserved <macros> <code> [<macros> <code> ...] <output>\n";
        return 2;
    }
    std::set<std::string> names;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::ifstream macros(argv[i]), code(argv[i + 1]);
        if (!macros || !code) {
            std::cerr << "genreserved: cannot read " << (macros ? argv[i + 1] : argv[i]) << "\n";
            return 1;
        }
        readMacros(macros, names);
        std::stringstream text;
        text << code.rdbuf();
        readDeclarations(text.str(), names);
    }
    const char *output = argv[argc - 1];
    std::string temporary = std::string(output) + ".new";
    {
        std::ofstream out(temporary);
        out << "// Written by genreserved from the headers of generated code.\n";
        for (const std::string &name : names)
            out << "\"" << name << "\",\n";
        if (!out.flush()) {
            std::cerr << "genreserved: cannot write " << temporary << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output) != 0) {
        std::perror(output);
        return 1;
    }
    return 0;
}
