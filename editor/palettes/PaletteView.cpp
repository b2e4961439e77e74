#include "editor/palettes/PaletteView.h"

#include <cstdio>
#include <string>

#include "framework/DragTransfer.h"
#include "live/PaletteIcon.h"
#include "live/WidgetIconView.h"
#include "model/Lpalette.h"
#include "model/Lwidget.h"

RefArray<PaletteView> &PaletteView::allViews()
{
    // Lives as long as the process: windows dying at exit still leave it.
    static RefArray<PaletteView> *views = new RefArray<PaletteView>;
    return *views;
}

Ref<PaletteView> &PaletteView::receiving()
{
    static Ref<PaletteView> *window = new Ref<PaletteView>;
    return *window;
}

PaletteView::PaletteView(Lpalette *palette) : palette(palette)
{
    changeModel(palette);
    IconView *view = new WidgetIconView(palette, PaletteForm, new PaletteIcon());
    // A template stays in the palette: it is dragged out as a copy.
    view->setDragOperations(XmDROP_COPY);
    iconView = view;
    Widget top = view->getTop();
    XtVaSetValues(top, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 5, XmNtopAttachment, XmATTACH_FORM,
                  XmNtopOffset, 5, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5, XmNbottomAttachment,
                  XmATTACH_WIDGET, XmNbottomWidget, Close, XmNbottomOffset, 5, nullptr);
    XtManageChild(top);
    allViews().add(this);
    dropSiteRegister();
}

PaletteView::~PaletteView()
{
    // Xt destroys the widgets late: nothing of them may reach this window.
    XtRemoveAllCallbacks(Close, XmNactivateCallback);
    if (IconView *view = iconView) {
        XmDropSiteUnregister(view->getTop());
        close();
        delete view;
    }
}

void PaletteView::closePalette(Widget, XtPointer)
{
    closeKeepingSize();
    delete this;
}

void PaletteView::wmDelete()
{
    closeKeepingSize();
    PaletteShell_base::wmDelete();
}

void PaletteView::closeKeepingSize()
{
    std::string before = palette->getViewData();
    close();
    // The size travels in the palette file: a new one is a change to save.
    if (before != palette->getViewData())
        palette->changed(CHANGE_GEOMETRY);
}

void PaletteView::dropSiteRegister()
{
    importTarget = XInternAtom(XtDisplay(baseWidget), "Lwidget", False);
    Arg args[5];
    Cardinal n = 0;
    XtSetArg(args[n], XmNimportTargets, &importTarget); n++;
    XtSetArg(args[n], XmNnumImportTargets, 1); n++;
    XtSetArg(args[n], XmNdropSiteOperations, XmDROP_COPY); n++;
    XtSetArg(args[n], XmNdropProc, dropProc); n++;
    XtSetArg(args[n], XmNdropSiteType, XmDROP_SITE_COMPOSITE); n++;
    XmDropSiteRegister(iconView->getTop(), args, n);
}

void PaletteView::dropProc(Widget w, XtPointer, XtPointer call)
{
    XmDropProcCallbackStruct *drop = (XmDropProcCallbackStruct *)call;
    PaletteView *window = nullptr;
    RefArray<PaletteView> &all = allViews();
    for (unsigned i = 0; i < all.getSize() && !window; i++)
        if (PaletteView *each = all[i])
            if (IconView *view = each->iconView)
                if (view->getTop() == w)
                    window = each;
    if (!window) {
        fprintf(stderr, "Fatal Error: pv==NULL in PaletteView\n");
        DragTransfer::refuse(drop->dragContext);
        return;
    }
    // A help request takes nothing.
    if (drop->dropAction != XmDROP || drop->operation != XmDROP_COPY) {
        DragTransfer::refuse(drop->dragContext);
        return;
    }
    receiving() = window;
    DragTransfer::transfer(drop, "Lwidget", receive, nullptr);
}

char PaletteView::receive(Lobject *object, XtPointer)
{
    Lwidget *dropped = dynamic_cast<Lwidget *>(object);
    // The window may have gone before the data came.
    PaletteView *window = receiving();
    receiving() = nullptr;
    return dropped && window && window->palette->addCopyOf(dropped) != nullptr;
}
