/*
 * Builds the benchmark window as design-file records and writes it through writeFile. window
 * stacks row forms under one column form. cell fills each row with up to eight widgets whose class
 * and resources cycle over four kinds. writeProject writes the tree as an interface file and then
 * a project file naming it.
 */
#include "bench/BenchCorpus.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchDesigns.h"
#include "designfile/YRecords.h"
#include "designfile/YWriter.h"

namespace BenchCorpus {

namespace {

using BenchDesigns::addResource;
using BenchDesigns::record;

const int ROW_WIDGETS = 8;

// The widget at column column of row row; attached to the one before it.
_YWidget *cell(int row, int column, const _YWidget *before)
{
    static const char *const classes[] = {"XmLabel", "XmTextField", "XmPushButton", "XmToggleButton"};
    // Eight columns over four classes: columns 0 and 4 are labels, 1 and 5 text fields, 2 and 6
    // push buttons, 3 and 7 toggle buttons.
    const char *cls = classes[column % 4];
    std::string name = "w" + std::to_string(row) + "_" + std::to_string(column);
    _YWidget *w = record(name.c_str(), cls);
    // The first cell of a row has no neighbour, so it gets no attachment.
    if (before) {
        addResource(w, "leftWidget", before->name, "private");
        addResource(w, "leftAttachment", "XmATTACH_WIDGET", "private");
    }
    switch (column % 4) {
    case 0:
        addResource(w, "labelString", ("Field " + name).c_str(), "public");
        break;
    case 1:
        addResource(w, "valueChangedCallback", (name + "Edited").c_str(), "method");
        addResource(w, "columns", "12", "private");
        break;
    case 2:
        addResource(w, "activateCallback", (name + "Pressed").c_str(), "method");
        addResource(w, "labelString", "Apply", "public");
        break;
    default:
        addResource(w, "set", "XmSET", "private");
        addResource(w, "labelString", "Enabled", "public");
        break;
    }
    return w;
}

}  // namespace

_YWidget *window(int widgets)
{
    _YWidget *shell = record("BenchWindow", "TopLevelShell");
    addResource(shell, "title", "Benchmark", "public");
    _YWidget *form = record("column", "XmForm");
    shell->child = form;
    // The shell and the column form count as the first two widgets, and every row form counts too,
    // so the total stops at exactly widgets. With 12: row0 brings made to 3, its eight cells bring
    // it to 11, row1 brings it to 12, and row1 stays empty.
    int made = 2;
    _YWidget *lastRow = nullptr;
    for (int row = 0; made < widgets; row++) {
        _YWidget *line = record(("row" + std::to_string(row)).c_str(), "XmForm");
        made++;
        // The first row form becomes the column form's child. Each later row is attached below the
        // one before and linked as its next sibling.
        if (lastRow) {
            addResource(line, "topWidget", lastRow->name, "private");
            addResource(line, "topAttachment", "XmATTACH_WIDGET", "private");
        }
        (lastRow ? lastRow->next : form->child) = line;
        lastRow = line;
        _YWidget *last = nullptr;
        for (int column = 0; column < ROW_WIDGETS && made < widgets; column++, made++) {
            _YWidget *w = cell(row, column, last);
            (last ? last->next : line->child) = w;
            last = w;
        }
    }
    return shell;
}

std::string writeProject(const std::string &folder, int widgets)
{
    std::string base = folder + "/BenchWindow" + std::to_string(widgets);
    _YResult *ifc = static_cast<_YResult *>(calloc(1, sizeof(_YResult)));
    ifc->root = window(widgets);
    int err = writeFile((base + ".i").c_str(), ifc);
    free_YResult(ifc);
    _YResult *prj = static_cast<_YResult *>(calloc(1, sizeof(_YResult)));
    prj->interfaces = new_interface();
    std::snprintf(prj->interfaces->name, sizeof prj->interfaces->name, "BenchWindow%d.i", widgets);
    std::snprintf(prj->lang, sizeof prj->lang, "c++");
    std::snprintf(prj->startup, sizeof prj->startup, "BenchWindow");
    std::snprintf(prj->palette, sizeof prj->palette, "Templates.pal");
    // The project file is written only when the interface file was. The returned path names the
    // project file even when a write failed.
    err = err ? err : writeFile((base + ".prj").c_str(), prj);
    free_YResult(prj);
    if (err)
        std::fprintf(stderr, "cannot write %s: error %d\n", base.c_str(), err);
    return base + ".prj";
}

}  // namespace BenchCorpus
