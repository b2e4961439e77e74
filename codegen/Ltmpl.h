#ifndef QUORVEL_LTMPL_H
#define QUORVEL_LTMPL_H

#include <cstddef>

// A template text read from a file, filled by replacing its keys $(...):
// value keys $(NAME), conditional keys $(NAME,then,else) and list keys
// $(NAME,file). Every replacement makes one left-to-right pass over the
// text; a value key's replacement moves the text within its own storage,
// which grows geometrically, so that large texts are not copied anew.
class Ltmpl {
public:
    // Buffer size of a list key's file name, terminator included.
    static const std::size_t FileNameSize = 4096;

    // Reads the whole file; a file that cannot be opened or read gives the
    // empty text (isRead() tells which).
    explicit Ltmpl(const char *path);
    Ltmpl(const Ltmpl &other);
    // Takes other's text and path; other is left empty.
    Ltmpl(Ltmpl &&other) noexcept;
    Ltmpl &operator=(const Ltmpl &) = delete;
    virtual ~Ltmpl();

    const char *getText() const { return text; }
    std::size_t getLength() const { return length; }
    const char *getPath() const { return path; }
    // Whether the file could be opened and read.
    bool isRead() const { return read; }
    // Makes the text a copy of other's text, in this template's storage.
    void assign(const Ltmpl &other);

    // Replaces every $(name) by value, unchanged (null counts as empty). A
    // replaced value is not searched again for this key. Returns 1.
    int insertVariable(const char *name, const char *value);

    // insertVariable with a value of valueLength characters allocated with
    // malloc, which the template takes over: a value longer than the text,
    // for a key that occurs once, becomes the new text's storage instead of
    // being copied.
    int insertTaking(const char *name, char *value, std::size_t valueLength);

    // Replaces each $(name,code1,code2), left to right, by code1 when
    // condition is not 0, else by code2, with every backslash removed and the
    // character behind it kept. code1 ends at the first ',' and code2 at the
    // first ')' outside parentheses and escapes. A malformed occurrence (no
    // second ',' before the key closes, an empty rest, no closing ')') ends
    // the operation: it and the later occurrences stay as they are. Returns 1.
    int doConditional(const char *name, unsigned char condition);

    // Finds the first $(name,file) of the text, copies file into fileName
    // (size characters) and cuts ",file" so that $(name) remains: returns 1.
    // Returns 0, text untouched, when there is none or the ')' is missing. A
    // file name that does not fit is refused with a message (returns 0).
    int cutFilenameVariable(const char *name, char *fileName, std::size_t size);

    // The first c in s outside parentheses: a '(' opens, a ')' closes (c is
    // compared before the depth changes), a backslash hides the next
    // character. Null when there is none.
    static const char *nextChar(const char *s, char c);

private:
    // The next "$(" name separator at or behind from, or null.
    const char *findKey(const char *from, const char *name, std::size_t nameLength,
                        char separator) const;
    void replaceText(char *newText, std::size_t newLength);
    // Room for a text of newLength characters, growing geometrically: a
    // copy is filled key by key.
    void reserve(std::size_t newLength);

    char *text;
    std::size_t length;
    std::size_t capacity;  // characters the storage holds, terminator excluded
    char *path;
    bool read;
};

#endif
