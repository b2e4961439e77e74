// genhelp: writes the source that holds the builder's own help document.
//
//   genhelp <help file> <source file>
//
// Reads the help file as a project's help file is read and writes the
// document, as the help window saves it, into the source as the text
// builtinHelp of the built-in resources, which hold one resource a line.
// Needs no display. Exits 1 with a message on stderr when the help file
// cannot be read or the source cannot be written; no file is then
// half-written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>


#include "framework/core/AtomicFile.h"
#include "help/HelpFile.h"
#include "help/HelpFileWriter.h"
#include "help/HelpNode.h"
#include "help/HelpSource.h"
#include "model/CSourceText.h"

namespace {

// What the help window's Save writes for the document.
bool savedText(HelpNode &root, std::string &text)
{
    char *data = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&data, &size);
    if (!memory)
        return false;
    bool written = HelpFileWriter::write(&root, memory) == 0;
    bool closed = fclose(memory) == 0;
    if (written && closed)
        text.assign(data, size);
    free(data);
    return written && closed;
}

// A resource file's text with one resource a line: a value continued over
// several lines (a backslash before the line break) joined onto its first
// line, and the empty lines left out. Other escapes stay as they are.
std::string oneResourceALine(const std::string &text)
{
    std::string out, line;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            if (text[i + 1] != '\n')
                line.append(text, i, 2);
            i++;
        } else if (text[i] != '\n') {
            line += text[i];
        } else if (!line.empty()) {
            out += line + "\n";
            line.clear();
        }
    }
    if (!line.empty())
        out += line + "\n";
    return out;
}

std::string baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int generate(const char *helpFile, const char *sourceFile)
{
    HelpFile::Fault fault;
    std::unique_ptr<TableHelpSource> source = HelpFile::read(helpFile, fault);
    if (!source) {
        if (fault.why == HelpFile::Unread::nulByte)
            std::fprintf(stderr, "genhelp: %s holds a NUL byte at offset %ld\n", helpFile, fault.nulAt);
        else if (fault.why == HelpFile::Unread::noHelp)
            std::fprintf(stderr, "genhelp: %s holds no help document\n", helpFile);
        else
            std::fprintf(stderr, "genhelp: cannot read %s\n", helpFile);
        return 1;
    }
    HelpNode root(*source);
    std::string saved;
    if (!savedText(root, saved)) {
        std::fprintf(stderr, "genhelp: cannot write the document of %s\n", helpFile);
        return 1;
    }
    std::string text =
        "// The builder's own help document, which the read-only help window shows.\n"
        "// Written by genhelp from " + baseName(helpFile) + ", which the help window edits\n"
        "// as a project's help file; write it anew with\n"
        "// cmake --build <dir> --target builtinhelp.\n"
        "#include \"editor/help/BuiltinHelp.h\"\n"
        "\n"
        "const char *const builtinHelp =\n" +
        cStringLiteralLines(oneResourceALine(saved)) + ";\n";
    if (int err = AtomicFile::writeText(sourceFile, text)) {
        std::fprintf(stderr, "genhelp: cannot write %s: %s\n", sourceFile, std::strerror(err));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: genhelp <help file> <source file>\n");
        return 1;
    }
    return generate(argv[1], argv[2]);
}
