// genreserved: writes the names that the headers of generated code define
// or declare at file scope, as the body of a sorted C++ string array.
// Usage: genreserved <macros> <code> <output>, where <macros> is the
// compiler's -dM output for the probe file and <code> its preprocessed text.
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

// The names declared outside every brace: functions, variables, typedefs,
// tags, and the constants of enumerations wherever they stand.
void readDeclarations(const std::string &text, std::set<std::string> &names)
{
    std::vector<std::string> t = tokens(text);
    int braces = 0, parens = 0;
    std::vector<bool> enumBody;  // per open brace: whether it opens an enum
    bool enumPending = false;
    for (size_t i = 0; i < t.size(); i++) {
        const std::string &s = t[i];
        const std::string next = i + 1 < t.size() ? t[i + 1] : "";
        const std::string before = i > 0 ? t[i - 1] : "";
        if (s == "enum")
            enumPending = true;
        if (s == "{") {
            enumBody.push_back(enumPending);
            enumPending = false;
            ++braces;
        } else if (s == "}") {
            if (!enumBody.empty())
                enumBody.pop_back();
            --braces;
        } else if (s == "(") {
            ++parens;
        } else if (s == ")") {
            --parens;
        } else if (s == ";") {
            enumPending = false;
        }
        if (!identifierStart(s[0]))
            continue;
        bool inEnum = !enumBody.empty() && enumBody.back() && parens == 0;
        if (inEnum && (before == "{" || before == ",") && (next == "," || next == "=" || next == "}"))
            names.insert(s);
        if (braces != 0)
            continue;
        bool declarator = parens == 0 && (next == "(" || next == ";" || next == "," || next == "[" || next == "=" ||
                                          next == "{" || next == ":");
        bool pointerDeclarator = parens == 1 && before == "*" && i >= 2 && t[i - 2] == "(";
        bool tag = before == "struct" || before == "union" || before == "enum";
        if (declarator || pointerDeclarator || tag)
            names.insert(s);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: genreserved <macros> <code> <output>\n";
        return 2;
    }
    std::ifstream macros(argv[1]), code(argv[2]);
    if (!macros || !code) {
        std::cerr << "genreserved: cannot read " << (macros ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    std::set<std::string> names;
    readMacros(macros, names);
    std::stringstream text;
    text << code.rdbuf();
    readDeclarations(text.str(), names);
    std::string temporary = std::string(argv[3]) + ".new";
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
    if (std::rename(temporary.c_str(), argv[3]) != 0) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}
