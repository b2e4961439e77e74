/*
 * Scans the C text of an XPM file with a small tokenizer that passes over comments, preprocessor
 * lines and literals, and stops each chunk after '{' or ';'. arrayName looks in each chunk for
 * char, an optional const, '*', an optional const, an identifier and '['. includable checks a file
 * name one character at a time.
 */
#include "codegen/XpmSource.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace XpmSource {

namespace {

// Tests only ASCII letters, whatever the locale, unlike isalpha.
bool letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

bool identifierStart(char c)
{
    return c == '_' || letter(c);
}

bool identifierChar(char c)
{
    return identifierStart(c) || digit(c);
}

// Past the literal that opens at text[at] with its quote.
std::size_t pastLiteral(const std::string &text, std::size_t at)
{
    // A backslash skips the character after it, so an escaped quote does not end the literal. An
    // unclosed literal stops at the line end, and the result points one past the quote or newline.
    char quote = text[at++];
    while (at < text.size() && text[at] != quote && text[at] != '\n')
        at += text[at] == '\\' ? 2 : 1;
    return at + 1;
}

// The tokens of text up to the first '{' that opens an initializer: words,
// and every other character but blanks alone.
std::vector<std::string> declarationTokens(const std::string &text, std::size_t &from)
{
    std::vector<std::string> tokens;
    std::size_t at = from;
    while (at < text.size()) {
        char c = text[at];
        if (text.compare(at, 2, "/*") == 0) {
            std::size_t end = text.find("*/", at + 2);
            at = end == std::string::npos ? text.size() : end + 2;
        } else if (text.compare(at, 2, "//") == 0 || c == '#') {
            std::size_t end = text.find('\n', at);
            at = end == std::string::npos ? text.size() : end + 1;
        } else if (c == '"' || c == '\'') {
            at = pastLiteral(text, at);
            // A literal becomes one token holding only its quote character, so its contents can
            // never match char or an identifier.
            tokens.emplace_back(1, c);
        } else if (identifierStart(c)) {
            std::size_t start = at;
            while (at < text.size() && identifierChar(text[at]))
                at++;
            tokens.push_back(text.substr(start, at - start));
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            at++;
        } else {
            tokens.emplace_back(1, c);
            at++;
            // After '{' or ';' the chunk ends, and from is left just past it so the next call
            // resumes there.
            if (c == '{' || c == ';')
                break;
        }
    }
    from = at;
    return tokens;
}

}  // namespace

std::string arrayName(const std::string &text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        // Each call consumes at least one character, so at keeps moving forward until the text is
        // used up.
        std::vector<std::string> tokens = declarationTokens(text, at);
        // ... char [const] * [const] name [ ...
        for (std::size_t i = 0; i < tokens.size(); i++) {
            if (tokens[i] != "char")
                continue;
            std::size_t k = i + 1;
            if (k < tokens.size() && tokens[k] == "const")
                k++;
            if (k >= tokens.size() || tokens[k] != "*")
                continue;
            if (++k < tokens.size() && tokens[k] == "const")
                k++;
            // Example: "static const char * pic_xpm [ ]" gives the tokens static, const, char, *,
            // pic_xpm, [ and ]. From "char", k reaches "*" and then pic_xpm, which is followed by
            // "[", so pic_xpm is returned.
            if (k + 1 < tokens.size() && identifierStart(tokens[k][0]) && tokens[k + 1] == "[")
                return tokens[k];
        }
    }
    return "";
}

bool includable(const std::string &file)
{
    if (file.empty())
        return false;
    for (char c : file)
        if (!letter(c) && !digit(c) && !std::strchr("._+-/", c))
            return false;
    return true;
}

}  // namespace XpmSource
