// genbase: writes the generated lower layer of one of the editor's windows.
//
//   genbase <design file> <template folder> <output folder> <data folder>
//
// Loads the window's design file into the interface model on the display
// (the class catalogue and the resource types need the toolkit) and fills
// the window-base templates: <Name>_base.h, <Name>_base.cpp and
// <Name>Resources.cpp, the window's lines of the built-in resource text.
// Exits 1 with a message on stderr when anything fails; no file is then
// half-written.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codegen/InterfaceInfo.h"
#include "codegen/Ltmpl.h"
#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "framework/core/AtomicFile.h"
#include "help/HelpNode.h"
#include "help/HelpSource.h"
#include "model/DataFolder.h"
#include "model/LresCode.h"
#include "model/Lresource.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lwidget.h"

namespace {

struct ResultDeleter {
    void operator()(_YResult *r) const { free_YResult(r); }
};

// The model keeps a help id only where the project's help tree has a node;
// the editor's own windows carry their ids as designed, so every id gets a
// node of its own under one root.
void keepHelpIds(const _YWidget *record, Lwidget *widget, HelpNode *root)
{
    if (record->helpid >= 0) {
        HelpNode *node = new HelpNode(root, unsigned(record->helpid));
        root->add(node);
        widget->setHelpNode(node);
    }
    unsigned i = 0;
    for (const _YWidget *c = record->child; c && i < widget->getSize(); c = c->next, i++)
        if (Lwidget *w = (*widget)[i])
            keepHelpIds(c, w, root);
}

// The resource text as C string literals, one per line.
std::string literalLines(const std::string &text)
{
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        if (!out.empty())
            out += "\n";
        out += "    " + cStringLiteral(text.substr(start, end - start).c_str());
        start = end;
    }
    return out.empty() ? "    \"\"" : out;
}

bool writeFile(const std::string &path, const std::string &text)
{
    int err = AtomicFile::write(path.c_str(), [&text](FILE *f) {
        return std::fwrite(text.data(), 1, text.size(), f) == text.size() ? 0 : errno;
    });
    if (err)
        std::fprintf(stderr, "genbase: cannot write %s: %s\n", path.c_str(), std::strerror(err));
    return err == 0;
}

// The template file filled with the interface's keys, and with LINES when
// given; false (with a message) when the template cannot be read.
bool fill(const std::string &folder, const char *file, const InterfaceInfo &info, const char *lines,
          std::string &out)
{
    Ltmpl t((folder + "/" + file).c_str());
    if (!t.isRead()) {
        std::fprintf(stderr, "genbase: cannot read the template %s/%s\n", folder.c_str(), file);
        return false;
    }
    if (lines)
        t.insertVariable("LINES", lines);
    info.fillout(t);
    out.assign(t.getText(), t.getLength());
    return true;
}

int generate(const char *designFile, const std::string &templates, const std::string &output)
{
    std::unique_ptr<_YResult, ResultDeleter> design(parse(designFile));
    if (!design || design->error || design->parseError[0] || !design->root) {
        std::fprintf(stderr, "genbase: cannot load %s: %s\n", designFile,
                     !design ? "out of memory"
                     : design->error ? std::strerror(design->error)
                     : design->parseError[0] ? design->parseError : "no widget");
        return 1;
    }
    // Outlives the window, whose widgets point at its nodes.
    DatabaseHelpSource noHelp(nullptr);
    HelpNode helpRoot(noHelp);
    Linterface window(design->root);
    Lwidget *shell = window.getShell();
    if (!shell)
        return 1;
    keepHelpIds(design->root, shell, &helpRoot);

    std::string name = shell->getName();
    InterfaceInfo info(name.c_str(), templates.c_str());
    shell->fillInterfaceInfo(&info);
    std::string lines = literalLines(info.getResourceFile().getText());
    std::string header, source, resources;
    if (!fill(templates, "wb.def.tmpl", info, nullptr, header) ||
        !fill(templates, "wb.impl.tmpl", info, nullptr, source) ||
        !fill(templates, "wb.resources.tmpl", info, lines.c_str(), resources))
        return 1;
    std::string base = output + "/" + name;
    return writeFile(base + "_base.h", header) && writeFile(base + "_base.cpp", source) &&
                   writeFile(base + "Resources.cpp", resources)
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    Widget top = KivView::init("Quorvel", argc, argv, nullptr);
    if (argc != 5 || !top) {
        std::fprintf(stderr, "usage: genbase <design file> <template folder> <output folder> <data folder>\n");
        return 1;
    }
    setDataFolder(argv[4]);
    // Texts such as key symbols and font lists are checked by converting
    // them on this display.
    Lresource::setTestShell(top);
    MsgCat messages(XtDisplay(top));
    unsigned count = 0;
    Lcreator::InitClasses(nullptr, &count);
    std::vector<char *> names(count);
    Lcreator::InitClasses(names.data(), &count);
    return generate(argv[1], argv[2], argv[3]);
}
