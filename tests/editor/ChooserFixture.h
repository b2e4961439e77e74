#ifndef QUORVEL_TEST_CHOOSERFIXTURE_H
#define QUORVEL_TEST_CHOOSERFIXTURE_H

#include "tests/support/AppFixture.h"

#include <string>

#include <Xm/Text.h>

#include "editor/resources/ColorSelect_base.h"
#include "editor/resources/FontSelect_base.h"
#include "editor/resources/LresEditor.h"
#include "editor/resources/LresEditor_base.h"
#include "editor/resources/ResView.h"
#include "editor/resources/TextResView.h"
#include "editor/main/WidgetEditors.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lresource.h"
#include "model/Lwidget.h"
#include "application/LApp.h"
#include "tests/support/OnlyOpen.h"
#include "tests/support/RenderFont.h"

// The application on the interface "panel" with the resource editor open on
// its label, whose font and colour rows open the choosers.
class ChooserFixture : public AppFixture {
protected:
    ChooserFixture() : AppFixture(resources()) {}

    static const char *resources()
    {
        static const std::string text = std::string(KivView::builtInResources) + "\n" +
                                        LresEditor_base::resourceLines + ResView::builtInResources +
                                        FontSelect_base::resourceLines + ColorSelect_base::resourceLines;
        return text.c_str();
    }

    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        WidgetController::Editors::install(&widgetEditors);
        installTemplates();
        start(QUORVEL_SOURCE_DIR "/tests/fixtures/reseditor/panel.i");
        Lproject *project = application->getProject();
        ifc = project->getInterfaces()->getSize() ? (*project->getInterfaces())[0] : nullptr;
        ASSERT_NE(ifc, nullptr);
        ifc->show();
        processPending();
        label = ifc->getShell()->findNamedWidget("label");
        ASSERT_NE(label, nullptr);
        editor = LresEditor::showEditor(label);
    }
    void TearDown() override
    {
        RefArray<LresEditor> editors = LresEditor::getEditors();
        for (unsigned i = 0; i < editors.getSize(); i++)
            delete (LresEditor *)editors[i];
        WidgetController::Editors::install(nullptr);
        AppFixture::TearDown();
    }

    // The editor's row of the label's resource, on whatever page it is.
    TextResView *row(const char *resource)
    {
        for (LresEditor::PropertyWin page : {LresEditor::CORE, LresEditor::SPECIFIC}) {
            editor->switchTo(page);
            RefArray<ResView> &rows = editor->getRows(page);
            for (unsigned i = 0; i < rows.getSize(); i++)
                if (std::string(rows[i]->getResource()->getName()) == resource)
                    return dynamic_cast<TextResView *>((ResView *)rows[i]);
        }
        ADD_FAILURE() << "no row " << resource;
        return nullptr;
    }
    static std::string textOf(TextResView *r) { return r->stringValue(); }
    // Presses the row's dialog button ("F", "C") as a click does, and answers
    // the window of class T that is then open.
    template <class T>
    T *press(TextResView *r, const char *button)
    {
        Widget b = XtNameToWidget(r->getRowForm(), button);
        EXPECT_NE(b, nullptr) << button;
        if (!b)
            return nullptr;
        XmAnyCallbackStruct call = {XmCR_ACTIVATE, nullptr};
        XtCallCallbacks(b, XmNactivateCallback, &call);
        return onlyOpen<T>();
    }
    // A widget of a window by name.
    static Widget child(KivView *window, const char *name)
    {
        return XtNameToWidget(window->getPopupShell(), (std::string("*") + name).c_str());
    }
    static std::string fieldText(Widget text)
    {
        char *t = XmTextGetString(text);
        std::string s = t;
        XtFree(t);
        return s;
    }
    // Types text into a field and presses Return.
    static void enter(Widget field, const char *text)
    {
        XmTextSetString(field, (char *)text);
        XmAnyCallbackStruct call = {XmCR_ACTIVATE, nullptr};
        XtCallCallbacks(field, XmNactivateCallback, &call);
    }
    // The name of the first font of a widget's font list.
    // A button pressed inside a dispatch, as a click runs it: a window that
    // deletes itself then loses its widgets when the dispatch ends.
    void activate(Widget button)
    {
        insideDispatch(editor->getPopupShell(), [button] {
            XmAnyCallbackStruct call = {XmCR_ACTIVATE, nullptr};
            XtCallCallbacks(button, XmNactivateCallback, &call);
        });
    }

    WidgetEditors widgetEditors;
    Linterface *ifc = nullptr;
    Lwidget *label = nullptr;
    LresEditor *editor = nullptr;
};

#endif
