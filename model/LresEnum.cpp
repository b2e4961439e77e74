/*
 * Enumeration resources take their identifiers from one process-wide table read from enums.cf. The
 * table owns every type and value; readConfig empties and refills it and increments a generation
 * count, so a resource holding a type pointer from an earlier generation gets null rather than a
 * freed type. Each resource keeps its type and the index of its current identifier, which
 * setString and setValue move and getString reads. isValid and generation read the table on their
 * first call.
 */
#include "model/LresEnum.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "framework/core/RegularFile.h"
#include "model/DataFolder.h"

namespace {

// The enumeration table; owns its types.
class EnumTable {
public:
    ~EnumTable() { clear(); }
    // The map is emptied before the types are deleted, so it never holds pointers to freed types.
    void clear()
    {
        byName.clear();
        while (types.getSize())
            types[0].Delete();
    }

    RefArray<LresEnum::EnumType> types;
    // Each type by name; of types of one name, the last.
    std::unordered_map<std::string, LresEnum::EnumType *> byName;
    bool read = false;
    unsigned generation = 0;
};

EnumTable &table()
{
    static EnumTable t;
    return t;
}

char *copyOf(const char *text)
{
    size_t size = std::strlen(text) + 1;
    return static_cast<char *>(std::memcpy(std::malloc(size), text, size));
}

// Words of the table file: white-space separated, at most 1023 characters.
enum WordRead { WORD, END_OF_FILE, TOO_LONG };
const unsigned WORD_SIZE = 1024;

// Skips leading white space, then reads to the next white space or the end of the file. Characters
// beyond 1023 are consumed but dropped, so a 1500-character word returns its first 1023 with
// TOO_LONG and the next call starts after it.
WordRead readWord(FILE *f, char (&word)[WORD_SIZE])
{
    int c;
    do
        c = getc(f);
    while (c != EOF && std::isspace(c));
    if (c == EOF)
        return END_OF_FILE;
    unsigned n = 0;
    bool tooLong = false;
    for (; c != EOF && !std::isspace(c); c = getc(f)) {
        if (n < WORD_SIZE - 1)
            word[n++] = static_cast<char>(c);
        else
            tooLong = true;
    }
    word[n] = '\0';
    return tooLong ? TOO_LONG : WORD;
}

bool parseNumber(const char *word, long &value)
{
    char *end;
    errno = 0;
    value = std::strtol(word, &end, 10);
    // Only a whole base-10 word within the range of long passes: "12" does, while "12x", "" and an
    // overflowing "99999999999999999999" fail.
    return end != word && *end == '\0' && errno == 0;
}

bool refuseLongWord(const char *path)
{
    std::fprintf(stderr, "Error: %s: word longer than %u characters.\n", path, WORD_SIZE - 1);
    return false;
}

// Reads one type, "end" included, into the table. False when the file ends
// or reading must stop; the type read so far stays in the table.
bool readType(FILE *f, const char *path)
{
    char word[WORD_SIZE];
    char number[WORD_SIZE];
    WordRead got = readWord(f, word);
    if (got == END_OF_FILE)
        return false;
    if (got == TOO_LONG)
        return refuseLongWord(path);
    // The type enters the table before its values are read, so a failure midway leaves a partial
    // type that findType still returns.
    auto *type = new LresEnum::EnumType(word);
    table().types.add(type);
    // A later type with the same name replaces this map entry, while the earlier type stays owned
    // by types.
    table().byName[word] = type;
    while ((got = readWord(f, word)) == WORD) {
        if (std::strcmp(word, "end") == 0)
            return true;
        long value;
        got = readWord(f, number);
        if (got == TOO_LONG)
            break;
        if (got == END_OF_FILE || !parseNumber(number, value)) {
            std::fprintf(stderr, "Error: %s: no number after %s.\n", path, word);
            return false;
        }
        type->add(new LresEnum::EnumValue(word, value));
    }
    // Reaching here means a too-long word, or the end of the file before "end"; both stop reading.
    return got == TOO_LONG ? refuseLongWord(path) : false;
}

}  // namespace

LresEnum::EnumValue::EnumValue(const char *name, long value) : name(copyOf(name)), value(value) {}

LresEnum::EnumValue::~EnumValue()
{
    std::free(name);
}

LresEnum::EnumType::EnumType(const char *name) : name(copyOf(name)) {}

LresEnum::EnumType::~EnumType()
{
    while (values.getSize())
        values[0].Delete();
    std::free(name);
}

// findType does not read the table, so a resource constructed before the table is read keeps a
// null type.
LresEnum::LresEnum(const XtResource &r)
    : LresNumber(r), type(findType(r.resource_type)), typeGeneration(table().generation)
{
}

LresEnum::EnumType *LresEnum::getEnumType() const
{
    // A resource built before the last readConfig gets null, and every method then behaves as
    // though the type had no identifiers.
    return typeGeneration == table().generation ? type : nullptr;
}

LresEnum::EnumValue *LresEnum::getCurrent() const
{
    EnumType *t = getEnumType();
    return t && current >= 0 ? t->at(unsigned(current)) : nullptr;
}

void LresEnum::setString(const char *text)
{
    EnumType *t = getEnumType();
    for (unsigned i = 0; t && i < t->getSize(); i++) {
        EnumValue *v = t->at(i);
        if (std::strcmp(v->getName(), text) == 0) {
            current = int(i);
            setValue(v->getValue());
            return;
        }
    }
    std::fprintf(stderr, "can not convert string %s to enum\n", text);
}

bool LresEnum::accepts(const char *text, std::string &why)
{
    EnumType *t = getEnumType();
    for (unsigned i = 0; t && i < t->getSize(); i++)
        if (std::strcmp(t->at(i)->getName(), text) == 0)
            return true;
    why = std::string("\"") + text + "\" is no value of " + getType();
    return false;
}

char *LresEnum::getString(char *buf, unsigned &len)
{
    EnumValue *v = getCurrent();
    if (!v) {
        if (!buf)
            len = 0;
        return nullptr;
    }
    return giveText(v->getName(), buf, len);
}

void LresEnum::setValue(long v)
{
    // Values are compared by their low byte on both sides. With identifiers numbered 1 and 257,
    // setValue(257) makes the later-listed one current; with no match, current keeps its earlier
    // identifier.
    unsigned char cut = static_cast<unsigned char>(v);
    EnumType *t = getEnumType();
    for (unsigned i = 0; t && i < t->getSize(); i++)
        if (static_cast<unsigned char>(t->at(i)->getValue()) == cut)
            current = int(i);
    LresNumber::setValue(cut);
}

char *LresEnum::getCodeString(char *buf, unsigned &len)
{
    return getString(buf, len);
}

const char **LresEnum::getPossibleIdentifiers(const char **out, unsigned &n)
{
    EnumType *t = getEnumType();
    unsigned count = t ? t->getSize() : 0;
    if (!out) {
        n = count;
        return nullptr;
    }
    if (n < count)
        return nullptr;
    for (unsigned i = 0; i < count; i++)
        out[i] = t->at(i)->getName();
    return out;
}

char LresEnum::isValid(const char *typeName)
{
    if (!table().read)
        readConfig();
    return findType(typeName) != nullptr;
}

void LresEnum::readConfig()
{
    EnumTable &t = table();
    t.clear();
    // read is set even when the file is missing, so isValid does not retry the read on each call.
    t.read = true;
    t.generation++;
    std::string path = getDataFile("enums.cf");
    int err = 0;
    FILE *f = RegularFile::open(path.c_str(), err);
    if (!f) {
        std::fprintf(stderr, "Fatal error: can't find config file %s\n", path.c_str());
        return;
    }
    while (readType(f, path.c_str())) {
    }
    std::fclose(f);
}

LresEnum::EnumType *LresEnum::findType(const char *name)
{
    auto &byName = table().byName;
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

unsigned LresEnum::generation()
{
    if (!table().read)
        readConfig();
    return table().generation;
}
