/*
 * Holds the global state that the design-file grammar's actions build: the widget tree, the
 * method, interface and module lists, fixed text fields and the last syntax error. keepText and
 * keepString store each token's text in one shared growing buffer. The set functions then copy
 * that buffer into the current widget, resource, method, interface or module. Fixed fields are cut
 * with a warning, while overlong paths are refused with an error. reset clears the pointers
 * without freeing anything, since collect in the reader has already moved the results out.
 */
#include "designfile/YReaderState.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace yreader {

// a_widget is the widget being filled, parent_widget is the open block that new children join, and
// a_res is the last resource of a_widget.
_YWidget *root_widget;
_YWidget *parent_widget;
_YWidget *a_widget;
_YResource *a_res;
_YMethod *first_method, *current_method;
_YInterface *first_interface, *current_interface;
_YModule *first_module, *current_module;
char palette[Y_PATH_LEN];
char lang[Y_LANG_LEN];
char startup[Y_PATH_LEN];
char helpfile[Y_PATH_LEN];
char sourcedir[Y_PATH_LEN];
char parseError[Y_ERROR_LEN];
// Holds the last kept token, NUL-terminated; reserve reuses and grows it.
char *buffer;

namespace {

size_t bufferSize;
size_t bufferLength;  // strlen(buffer): a kept text holds no NUL

// Last child of each open block, innermost last, so that appending a child
// does not walk its elder siblings.
std::vector<_YWidget *> lastChild;

char *reserve(size_t length)
{
    // Example: a first need of 300 bytes grows the size from 256 to 512. If realloc fails, the old
    // buffer stays and null is returned.
    if (length + 1 > bufferSize) {
        size_t size = bufferSize ? bufferSize : 256;
        while (size < length + 1)
            size *= 2;
        char *grown = static_cast<char *>(realloc(buffer, size));
        if (!grown)
            return nullptr;
        buffer = grown;
        bufferSize = size;
    }
    return buffer;
}

// Copies buffer into a field of width bytes. A text that does not fit is cut
// (and a backslash left at its end dropped, which would swallow the closing
// quote when the value is written again); true when it was cut.
bool copyCut(char *field, size_t width)
{
    const char *text = buffer ? buffer : "";
    size_t length = buffer ? bufferLength : 0;
    // Example: width 8 and the text abcdef\x (8 bytes) is cut to 7 bytes, and the trailing
    // backslash is then dropped, leaving abcdef.
    bool cut = length >= width;
    if (cut) {
        length = width - 1;
        while (length > 0 && text[length - 1] == '\\')
            length--;
    }
    memcpy(field, text, length);
    field[length] = '\0';
    return cut;
}

void setWidgetField(char *field, size_t width, const char *what)
{
    if (copyCut(field, width))
        printf("Warning: %s of widget \"%s\" cut to %d characters\n", what, a_widget->name,
               int(width - 1));
}

// Appends entry to the list of head and tail.
template <class T>
void append(T *&head, T *&tail, T *entry)
{
    (tail ? tail->next : head) = entry;
    // Keeping tail lets the next append link after entry without walking the list.
    tail = entry;
}

char *heapCopy()
{
    size_t length = buffer ? bufferLength : 0;
    char *copy = static_cast<char *>(malloc(length + 1));
    if (copy) {
        // When length is 0 the buffer, which may be null, is never read; the copy is still
        // terminated. A failed malloc gives null.
        if (length)
            memcpy(copy, buffer, length);
        copy[length] = '\0';
    }
    return copy;
}

}  // namespace

void reset()
{
    root_widget = parent_widget = a_widget = nullptr;
    a_res = nullptr;
    first_method = current_method = nullptr;
    first_interface = current_interface = nullptr;
    first_module = current_module = nullptr;
    palette[0] = lang[0] = startup[0] = helpfile[0] = sourcedir[0] = '\0';
    parseError[0] = '\0';
    lastChild.clear();
}

void keepText(const char *name, size_t length)
{
    if (char *b = reserve(length)) {
        memcpy(b, name, length);
        b[length] = '\0';
        // bufferLength changes only when reserve succeeds; otherwise the previous text stays.
        bufferLength = length;
    }
}

void keepString(const char *text, size_t length)
{
    const char *s = text;
    const char *end = text + length;
    char *b = reserve(length);
    if (!b)
        return;
    // A NUL byte would end the text early and could leave it ending in a
    // backslash, which cannot be written back: it is read as a blank.
    char *start = b;
    while (s < end) {
        // Example: the bytes a\"b become a"b. Any other backslash is copied as it stands. The
        // output is never longer than the input, so reserve(length) is enough.
        if (s[0] == '\\' && s + 1 < end && s[1] == '"') {
            *b++ = '"';
            s += 2;
        } else {
            *b++ = *s ? *s : ' ';
            s++;
        }
    }
    *b = '\0';
    bufferLength = b - start;
}

void reportError(const char *message)
{
    printf("%s\n", message);
    // Only the latest message is kept, cut to fit parseError.
    snprintf(parseError, sizeof parseError, "%s", message);
}

bool openWidget()
{
    // The first widget becomes root, parent and current at once, and lastChild gets one empty slot
    // for its children.
    if (!root_widget) {
        root_widget = parent_widget = a_widget = new_widget();
        lastChild.assign(1, nullptr);
        a_res = nullptr;
        return true;
    }
    if (!parent_widget || lastChild.empty()) {
        printf("fatal error: no parent\n");
        return true;
    }
    // lastChild holds one entry per open block, so its size is the nesting depth.
    if (lastChild.size() >= Y_MAX_DEPTH) {
        char message[Y_ERROR_LEN];
        snprintf(message, sizeof message, "widgets nested deeper than %d levels", int(Y_MAX_DEPTH));
        reportError(message);
        return false;
    }
    _YWidget *w = new_widget();
    // The reference into lastChild is used up before the push_back below, which may reallocate the
    // vector.
    _YWidget *&last = lastChild.back();
    if (last)
        last->next = w;
    else
        parent_widget->child = w;
    last = w;
    w->up = parent_widget;
    parent_widget = a_widget = w;
    a_res = nullptr;
    lastChild.push_back(nullptr);
    return true;
}

void closeWidget()
{
    // An unmatched close finds these empty or null and changes nothing.
    if (parent_widget)
        parent_widget = parent_widget->up;
    if (!lastChild.empty())
        lastChild.pop_back();
}

void setName() { setWidgetField(a_widget->name, sizeof a_widget->name, "NAME"); }
void setClass() { setWidgetField(a_widget->className, sizeof a_widget->className, "CLASS"); }
void setManaged() { setWidgetField(a_widget->managed, sizeof a_widget->managed, "MANAGED"); }

void setQuickhelp()
{
    setWidgetField(a_widget->quickhelp, sizeof a_widget->quickhelp, "QUICKHELP");
}

void setHelpid()
{
    // As atoi reads it, but out-of-range numbers are held at the limits.
    errno = 0;
    // Example: "99999999999" becomes INT_MAX, and a text without digits gives 0.
    long n = strtol(buffer ? buffer : "", nullptr, 10);
    if (n > INT_MAX)
        n = INT_MAX;
    if (n < INT_MIN)
        n = INT_MIN;
    a_widget->helpid = int(n);
}

void setViewdata()
{
    // Freeing the previous viewdata makes a repeated field replace it; the new copy is null if
    // malloc fails.
    free(a_widget->viewdata);
    a_widget->viewdata = heapCopy();
}

void newResource()
{
    // Resources are chained after a_res, which openWidget clears, so each widget's list starts
    // afresh.
    _YResource *r = new_resource();
    if (a_res)
        a_res->next = r;
    else
        a_widget->resources = r;
    a_res = r;
    setWidgetField(r->name, sizeof r->name, "resource name");
}

void setResourceValue() { a_res->value = heapCopy(); }

void setResourceType()
{
    if (copyCut(a_res->type, sizeof a_res->type))
        printf("Warning: attribute of resource %s of widget \"%s\" cut to %d characters\n",
               a_res->name, a_widget->name, int(sizeof a_res->type - 1));
}

void newMethod() { append(first_method, current_method, new_method()); }

void setMethodName()
{
    if (copyCut(current_method->name, sizeof current_method->name))
        printf("Warning: METHOD name \"%s\" cut to %d characters\n", current_method->name,
               int(sizeof current_method->name - 1));
}

void setMethodText() { current_method->text = heapCopy(); }

void newInterface() { append(first_interface, current_interface, new_interface()); }
void newModule() { append(first_module, current_module, new_module()); }

void setLang()
{
    if (copyCut(lang, sizeof lang))
        printf("Warning: LANG \"%s\" cut to %d characters\n", lang, int(sizeof lang - 1));
}

bool setPath(char *field, const char *keyword)
{
    const char *text = buffer ? buffer : "";
    size_t length = buffer ? bufferLength : 0;
    // A path that does not fit is refused rather than cut. The copy takes length + 1 bytes,
    // including the terminator.
    if (length >= Y_PATH_LEN) {
        char message[Y_ERROR_LEN];
        snprintf(message, sizeof message, "%s value longer than %d characters", keyword,
                 Y_PATH_LEN - 1);
        reportError(message);
        return false;
    }
    memcpy(field, text, length + 1);
    return true;
}

bool setInterfaceName() { return setPath(current_interface->name, "INTERFACE"); }
bool setModuleName() { return setPath(current_module->name, "MODULE"); }

}  // namespace yreader
