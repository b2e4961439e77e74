#include "model/WidgetNaming.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace WidgetNaming {

namespace {

bool validCharacters(const char *name)
{
    if (!name || !*name || (*name >= '0' && *name <= '9'))
        return false;
    for (const char *c = name; *c; c++) {
        bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
        bool digit = *c >= '0' && *c <= '9';
        if (!letter && !digit && *c != '_')
            return false;
    }
    return true;
}

const char fallback[] = "widget";

bool listed(const char *const *begin, const char *const *end, const char *name)
{
    return std::binary_search(begin, end, name, [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
}

// Sorted: the keywords of C (C17 and C23) and C++ (C++17 and C++20),
// alternative tokens included.
const char *const keywords[] = {
    "_Alignas", "_Alignof", "_Atomic", "_BitInt", "_Bool", "_Complex", "_Decimal128", "_Decimal32",
    "_Decimal64", "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local", "alignas",
    "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return", "co_yield", "compl", "concept",
    "const", "const_cast", "consteval", "constexpr", "constinit", "continue", "decltype", "default",
    "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false",
    "final", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
    "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "override", "private", "protected",
    "public", "register", "reinterpret_cast", "requires", "restrict", "return", "short", "signed", "sizeof",
    "static", "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "typeof", "typeof_unqual", "union", "unsigned",
    "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
};

// Sorted: the names the generated code and its support files give
// themselves, beside a widget's name in the same scope.
const char *const generatedNames[] = {
    "HelpHandler", "RES_CONVERT", "TqHelpHandler", "TqSupport", "TqView", "addCallbacks", "addHelpId",
    "addQuickHelp", "addRelations", "baseDestroyed", "baseWidget", "close", "convert", "createPixmapFromData",
    "createPixmapFromFile", "createShell", "createWidgets", "freeConverted", "getBaseWidget", "getContext",
    "getTopLevel", "init", "main", "manageWidget", "open", "run", "setBaseWidget", "setHelpHandler",
    "setQuickHelpLabel", "tqAddHelpId", "tqAddQuickHelp", "tqClose", "tqConvert", "tqFreeClientData",
    "tqFreeConverted", "tqGetContext", "tqInit", "tqManageWidget", "tqOpen", "tqPixmapData", "tqRun",
    "tqSetHelpHandler", "tqSetQuickHelpLabel",
};

// Sorted: the parameters and locals of the generated functions and the main
// program's own functions, which an interface's name (a type there) or its
// root's member would meet. A handler's name never meets them: it is a
// member, or carries the interface's name before it.
const char *const localNames[] = {
    "argc", "args", "argv", "callData", "clientData", "n", "parent", "quit", "self", "showHelp", "w",
};

bool localName(const char *name)
{
    return listed(std::begin(localNames), std::end(localNames), name);
}

// Sorted: what the compiler and the headers of generated code define or
// declare, read from the installed headers when the builder is built.
const char *const headerNames[] = {
#include "ReservedHeaderNames.inc"
};

bool keyword(const char *name)
{
    return listed(std::begin(keywords), std::end(keywords), name);
}

bool endsWith(std::string_view name, std::string_view end)
{
    return name.size() > end.size() && name.substr(name.size() - end.size()) == end;
}

}  // namespace

// "__x" and "_X": kept by the compilers whatever follows.
bool compilerForm(const char *name)
{
    return name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}

bool takenByLanguage(const std::string &name)
{
    return keyword(name.c_str()) || ofHeaders(name.c_str());
}

bool reserved(const char *name)
{
    std::string_view n(name);
    if (compilerForm(name))
        return true;
    if (endsWith(n, "_base") || endsWith(n, "_CB") || endsWith(n, "_h"))
        return true;
    return keyword(name) || listed(std::begin(generatedNames), std::end(generatedNames), name) || ofHeaders(name) ||
           localName(name);
}

bool reservedForInterface(const char *name)
{
    // An interface's create function must not be one of the code's own.
    std::string create = std::string("create") + name;
    return reserved(name) || listed(std::begin(generatedNames), std::end(generatedNames), create.c_str());
}

bool ofHeaders(const char *name)
{
    return listed(std::begin(headerNames), std::end(headerNames), name);
}

bool acceptable(const char *name)
{
    return wellFormed(name) && !reserved(name);
}

bool acceptableMethod(const char *name)
{
    return wellFormed(name) && (!reserved(name) || localName(name));
}

bool wellFormed(const char *name)
{
    return validCharacters(name) && std::strlen(name) <= maxLength;
}

std::string freeName(const char *name, const std::function<bool(const std::string &)> &taken)
{
    std::string base = validCharacters(name) && !compilerForm(name) ? name : fallback;
    std::string candidate = base;
    unsigned long n = 1;
    while (!acceptable(candidate.c_str()) || taken(candidate)) {
        if (candidate.size() >= maxLength)
            base = candidate = fallback;
        else
            candidate = base + "_" + std::to_string(n++);
    }
    return candidate;
}

}  // namespace WidgetNaming
