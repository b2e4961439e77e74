#ifndef QUORVEL_TEXTIMPORT_H
#define QUORVEL_TEXTIMPORT_H

#include <cstddef>
#include <string>

// The bytes of an imported file made into text a text widget takes whole in
// the current locale: the widget ends its text at a NUL byte and, in a
// multibyte locale, at the first byte that is no character. NUL bytes are
// left out; a byte that is no character of the locale is taken as the
// Latin-1 character of its value (as '?' when the locale has none).
class TextImport {
public:
    explicit TextImport(const std::string &bytes);

    const std::string &getText() const { return text; }
    std::size_t getDropped() const { return dropped; }
    std::size_t getConverted() const { return converted; }

private:
    std::string text;
    std::size_t dropped = 0;    // NUL bytes left out
    std::size_t converted = 0;  // bytes taken as Latin-1
};

#endif
