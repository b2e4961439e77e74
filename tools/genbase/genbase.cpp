// genbase: writes the generated lower layer of one of the editor's windows.
//
//   genbase <design file> <template folder> <output folder> <data folder>
//
// Loads the window's design file into the interface model on the display
// (the class catalogue and the resource types need the toolkit) and fills
// the window-base templates: <Name>_base.h, <Name>_base.cpp and
// <Name>Resources.cpp, the window's lines of the built-in resource text.
// Run from the source root: the design file is named from there, and its
// folder is the one the generated files name in their include lines.
// Exits 1 with a message on stderr when anything fails; no file is then
// half-written.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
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
#include "model/CSourceText.h"
#include "model/DataFolder.h"
#include "model/Lresource.h"
#include "model/Lcreator.h"
#include "model/Lproperty.h"
#include "model/Linterface.h"
#include "model/Lwidget.h"
#include "model/WidgetGenerationInputs.h"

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

bool writeFile(const std::string &path, const std::string &text)
{
    int err = AtomicFile::writeText(path.c_str(), text);
    if (err)
        std::fprintf(stderr, "genbase: cannot write %s: %s\n", path.c_str(), std::strerror(err));
    return err == 0;
}

// The template file filled with the given texts, then with the interface's
// keys; false (with a message) when the template cannot be read.
bool fill(const std::string &folder, const char *file, const InterfaceInfo &info,
          const std::vector<std::pair<const char *, std::string>> &texts, std::string &out,
          bool hasDialogs = false)
{
    Ltmpl t((folder + "/" + file).c_str());
    if (!t.isRead()) {
        std::fprintf(stderr, "genbase: cannot read the template %s/%s\n", folder.c_str(), file);
        return false;
    }
    for (const auto &[key, text] : texts)
        t.insertVariable(key, text.c_str());
    t.doConditional("HAS_DIALOGS", hasDialogs);
    info.fillout(t);
    out.assign(t.getText(), t.getLength());
    return true;
}

bool isDialog(Lwidget *widget)
{
    Lcreator *cls = widget->getClass();
    return cls && cls->isDialog();
}

// The widgets made with the window, and one group per dialog that is made
// when first needed: a dialog's text fields and file lists cost the window
// many round trips to the server. A dialog inside a dialog goes with the
// outer one.
struct Groups {
    std::vector<Lwidget *> window;
    std::vector<std::pair<Lwidget *, std::vector<Lwidget *>>> dialogs;
};

Groups groupsOf(Lwidget *shell)
{
    Groups groups;
    std::unordered_map<Lwidget *, size_t> dialogOf;  // widget -> index + 1
    for (Lwidget *w : shell->subtree()) {
        Lwidget *parent = w == shell ? nullptr : w->getParent();
        auto outer = parent ? dialogOf.find(parent) : dialogOf.end();
        if (outer != dialogOf.end()) {
            dialogOf[w] = outer->second;
            groups.dialogs[outer->second - 1].second.push_back(w);
        } else if (w != shell && isDialog(w)) {
            groups.dialogs.push_back({w, {w}});
            dialogOf[w] = groups.dialogs.size();
        } else {
            groups.window.push_back(w);
        }
    }
    return groups;
}

// Whether widget names menu through one of its widget-valued resources.
bool names(Lwidget *widget, Lwidget *menu)
{
    Lproperty *props = widget->getProperties();
    if (!props)
        return false;
    for (Lresource *r : props->withoutCallbacks())
        if (!r->isDefault() && r->isRelation() && r->valueText() == menu->getName())
            return true;
    return false;
}

bool isBelow(Lwidget *widget, Lwidget *ancestor)
{
    for (Lwidget *up = widget->getParent(); up; up = up->getParent())
        if (up == ancestor)
            return true;
    return false;
}

bool isPulldown(Lwidget *widget)
{
    Lcreator *cls = widget->getClass();
    const char *create = cls ? cls->getCreateFuncStr() : nullptr;
    return create && std::strcmp(create, "XmCreatePulldownMenu") == 0;
}

// The widgets in the order they are made: a pulldown pane before the
// sibling that names it (its cascade), so that the cascade gets its pane
// when it is made. A pane lives in a menu shell, a popup child, so the other
// children keep their order.
void panesFirst(std::vector<Lwidget *> &order)
{
    for (size_t i = 0; i < order.size(); i++) {
        Lwidget *pane = order[i];
        if (!isPulldown(pane))
            continue;
        size_t cascade = i;
        for (size_t j = 0; j < i && cascade == i; j++)
            if (order[j]->getParent() == pane->getParent() && names(order[j], pane))
                cascade = j;
        if (cascade == i)
            continue;
        size_t end = i + 1;
        while (end < order.size() && isBelow(order[end], pane))
            end++;
        std::rotate(order.begin() + cascade, order.begin() + i, order.begin() + end);
    }
}

bool isCascade(Lwidget *widget)
{
    Lcreator *cls = widget->getClass();
    const char *name = cls ? cls->getName() : nullptr;
    return name && (std::strcmp(name, "XmCascadeButton") == 0 || std::strcmp(name, "XmCascadeButtonGadget") == 0);
}

// The resource of widget that is set and named name; null for none.
Lresource *setResource(Lwidget *widget, const char *name)
{
    Lproperty *props = widget->getProperties();
    if (props)
        for (Lresource *r : props->withoutCallbacks())
            if (!r->isDefault() && std::strcmp(r->getName(), name) == 0)
                return r;
    return nullptr;
}

bool hasAccelerators(Lwidget *pane)
{
    for (Lwidget *w : pane->subtree())
        if (setResource(w, "accelerator"))
            return true;
    return false;
}

// A cascade inside a pulldown menu, the pane it opens, and the cascade that
// opens its menu.
struct LatePane {
    Lwidget *opener;
    Lwidget *button;
    Lwidget *pane;
    Lresource *link;
};

// The inner cascades of the menus among widgets, which get their panes when
// their menu is first opened: each cascade that gets a pane at once asks
// the server for the size of its arrow. A pane with accelerators is given at
// once, since its accelerators work only from then on.
std::vector<LatePane> latePanes(const std::vector<Lwidget *> &widgets)
{
    std::vector<LatePane> late;
    for (Lwidget *button : widgets) {
        Lwidget *menu = button->getParent();
        Lresource *link = setResource(button, "subMenuId");
        if (!isCascade(button) || !menu || !isPulldown(menu) || !link)
            continue;
        Lwidget *pane = menu->findNamedWidget(link->valueText().c_str());
        Lwidget *opener = nullptr, *bar = menu->getParent();
        for (unsigned i = 0; bar && !opener && i < bar->getSize(); i++)
            if (Lwidget *w = (*bar)[i]; w && isCascade(w) && names(w, menu))
                opener = w;
        if (pane && opener && !hasAccelerators(pane))
            late.push_back({opener, button, pane, link});
    }
    return late;
}

// The lines of addRelations that give the late panes; their links are
// taken out of the design, so that the cascades are made without them.
std::string givePanesLate(const std::vector<LatePane> &late)
{
    std::string lines;
    for (const LatePane &p : late) {
        p.link->setDefault(1);
        lines += std::string("    givePaneWhenOpened(") + p.opener->getName() + ", " + p.button->getName() + ", " +
                 p.pane->getName() + ");\n";
    }
    return lines;
}

// The name of a dialog's make and manage functions after their verb.
std::string functionName(const char *dialog)
{
    std::string name = dialog;
    name[0] = (char)std::toupper((unsigned char)name[0]);
    return name;
}

// A manage connection to a dialog made later makes it first.
void manageThroughMake(std::string &text, const char *dialog)
{
    const std::string from = std::string("manageWidget, (XtPointer) ") + dialog + ")";
    const std::string to = "manage" + functionName(dialog) + "_CB, (XtPointer) this)";
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The building steps of the window (createWidgets, addCallbacks,
// addRelations) and each dialog's make and manage functions, with their
// declarations; false (with a message) when a template cannot be read or a
// relation names a widget across the bounds of a dialog (the other side may
// not be made yet).
bool fillGroups(const std::string &templates, const char *name, const Groups &groups, size_t relations,
                const std::string &latePanes, std::string &build, std::string &dialogs, std::string &declarations,
                std::string &trampolines)
{
    InterfaceInfo window(name, templates.c_str());
    size_t grouped = WidgetGenerationInputs::fillInterfaceInfo(&window, groups.window, true);
    if (!fill(templates, "wb.build.tmpl", window, {{"LATEPANES", latePanes}}, build))
        return false;
    std::vector<std::string> made(groups.dialogs.size());
    for (size_t i = 0; i < groups.dialogs.size(); i++) {
        const auto &[dialog, widgets] = groups.dialogs[i];
        InterfaceInfo info(name, templates.c_str());
        grouped += WidgetGenerationInputs::fillInterfaceInfo(&info, widgets, true);
        std::string declared, trampoline;
        std::vector<std::pair<const char *, std::string>> names = {
            {"DIALOG", dialog->getName()}, {"FUNCTIONNAME", functionName(dialog->getName())}};
        if (!fill(templates, "wb.dialog.tmpl", info, names, made[i]) ||
            !fill(templates, "wb.dialog_declare.tmpl", info, names, declared) ||
            !fill(templates, "wb.dialog_trampoline.tmpl", info, names, trampoline))
            return false;
        declarations += declared;
        trampolines += trampoline;
    }
    if (grouped != relations) {
        std::fprintf(stderr, "genbase: a relation of %s crosses the bounds of a dialog\n", name);
        return false;
    }
    for (size_t i = 0; i < groups.dialogs.size(); i++) {
        const char *dialog = groups.dialogs[i].first->getName();
        manageThroughMake(build, dialog);
        for (size_t j = 0; j < made.size(); j++)
            if (j != i)
                manageThroughMake(made[j], dialog);
    }
    for (const std::string &text : made)
        dialogs += text;
    return true;
}

int generate(const char *designFile, const std::string &templates, const std::string &output)
{
    if (designFile[0] == '/') {
        std::fprintf(stderr, "genbase: name the design file %s from the source root\n", designFile);
        return 1;
    }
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
    Groups groups = groupsOf(shell);
    std::string late = givePanesLate(latePanes(groups.window));
    InterfaceInfo info(name.c_str(), templates.c_str());
    WidgetGenerationInputs::fillInterfaceInfo(&info, shell);
    panesFirst(groups.window);
    for (auto &dialog : groups.dialogs)
        panesFirst(dialog.second);
    std::string build, dialogs, declarations, trampolines;
    if (!fillGroups(templates, name.c_str(), groups, info.getRelations().getSize(), late, build, dialogs,
                    declarations, trampolines))
        return 1;
    std::string lines = cStringLiteralLines(info.getResourceFile().getText());
    std::string path = designFile;
    std::string folder = path.substr(0, path.rfind('/') + 1);  // with its slash; empty for none
    std::string header, source, resources;
    if (!fill(templates, "wb.def.tmpl", info,
              {{"DIALOGDECLARATIONS", declarations}, {"DIALOGTRAMPOLINES", trampolines}, {"FOLDER", folder}},
              header, !groups.dialogs.empty()) ||
        !fill(templates, "wb.impl.tmpl", info, {{"BUILD", build}, {"DIALOGS", dialogs}, {"FOLDER", folder}},
              source) ||
        !fill(templates, "wb.resources.tmpl", info, {{"LINES", lines}, {"FOLDER", folder}}, resources))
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
    Lcreator::buildClasses();
    return generate(argv[1], argv[2], argv[3]);
}
