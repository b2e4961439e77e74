/*
 * Runs the font chooser window. fill sets the sample and the typed name, then loads the list
 * through readFonts and builds the three menus from FontNames::fields. serverFonts keeps the
 * server's names in a function-static vector, which readFonts and updateOptionMenus both filter
 * with FontNames::match. matching keeps the listed names in list order, so fontSelected can turn a
 * 1-based list position back into a name. Menu picks pass through choose to updateOptionMenus,
 * Return in the text field goes to fontTextChanged, and OK hands the text field to answer.
 */
#include "editor/resources/FontSelect.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include "editor/resources/FontNames.h"
#include "framework/MenuColumns.h"
#include "framework/MsgCat.h"
#include "model/LresFontList.h"

namespace {

// Fourteen "*" fields, used both as the server query and as the first filter of the list.
const char allFonts[] = "-*-*-*-*-*-*-*-*-*-*-*-*-*-*";
enum { MAX_FONTS = 10000, HELP_NODE = 11 };

// The pattern of a foundry, family and pixel size, each "*" for any.
std::string menuPattern(const std::string &foundry, const std::string &family, const std::string &size)
{
    // For example, foundry "misc", family "*" and size "13" give
    // "-misc-*-*-*-*-*-13-*-*-*-*-*-*-*". The size lands in the field that FontNames::fields reads
    // as the size.
    return "-" + foundry + "-" + family + "-*-*-*-*-" + size + "-*-*-*-*-*-*-*";
}

std::vector<Widget> entries(Widget menu)
{
    WidgetList children = nullptr;
    Cardinal n = 0;
    XtVaGetValues(menu, XmNchildren, &children, XmNnumChildren, &n, nullptr);
    // Copies the pane's child array into a vector the caller can loop over.
    return std::vector<Widget>(children, children + n);
}

}  // namespace

FontSelect::FontSelect(ChooserClient *row) : Chooser(row)
{
    fill(clientText().c_str());
}

FontSelect::FontSelect(Widget parent, ArgList args, Cardinal n) : Chooser(nullptr, parent, args, n)
{
    fill("");
}

void FontSelect::fill(const char *text)
{
    // Reading and filtering every server font can take a while, so the wait cursor stays on until
    // the menus are built.
    setWaitCursor(1);
    setQuickHelpLabel(quickHelp);
    char sample[512] = "";
    // Without a message catalogue the sample text stays empty.
    if (msgCat)
        msgCat->getMsg(sample, "SAMPLE_FONT_TEXT");
    XmTextSetString(sampleText, sample);
    XmTextSetString(fontSelection, (char *)text);
    // An empty name leaves the sample in its default font.
    if (*text)
        setFont(text);
    readFonts(allFonts);
    const std::vector<const char *> &fonts = serverFonts();
    // With no server fonts, each menu keeps only its "*" entry.
    if (!fonts.empty()) {
        FontNames::Fields fields = FontNames::fields(fonts.data(), int(fonts.size()));
        addMenuEntries(companyMenu, fields.foundries, false);
        addMenuEntries(familyMenu, fields.families, false);
        addMenuEntries(sizeMenu, fields.sizes, true);
    }
    setWaitCursor(0);
}

void FontSelect::addMenuEntries(Widget menu, const std::vector<std::string> &values, bool small)
{
    for (const std::string &value : values) {
        XmString label = XmStringCreateLocalized((char *)value.c_str());
        // Each button is named by its value, so updateOptionMenus gets the value back with XtName.
        Widget b = XtVaCreateManagedWidget(value.c_str(), xmPushButtonWidgetClass, menu, XmNlabelString, label,
                                           nullptr);
        // Only the size menu passes small; its buttons lose their margins.
        if (small)
            XtVaSetValues(b, XmNmarginHeight, 0, XmNmarginWidth, 0, nullptr);
        XmStringFree(label);
    }
    MenuColumns::fit(menu);
}

const std::vector<const char *> &FontSelect::serverFonts()
{
    // Kept for the process: every chooser filters the same list.
    static std::vector<const char *> fonts;
    static bool read = false;
    if (!read) {
        read = true;
        int count = 0;
        // Only the first call asks the server, with a limit of MAX_FONTS names. A null result
        // stores nothing. The vector points into the returned names, so they are kept for the
        // process.
        char **names = XListFonts(XtDisplay(fontList), allFonts, MAX_FONTS, &count);
        fonts.assign(names, names + (names ? count : 0));
    }
    return fonts;
}

void FontSelect::readFonts(const char *pattern)
{
    // The list is taken out of layout while its items are replaced, and managed again at the end.
    XtUnmanageChild(fontList);
    XmListDeleteAllItems(fontList);
    matching.clear();
    for (const char *name : serverFonts())
        if (FontNames::match(name, pattern))
            matching.push_back(name);
    std::vector<XmString> items;
    items.reserve(matching.size());
    for (const char *name : matching)
        items.push_back(XmStringCreateLocalized((char *)name));
    if (!items.empty())
        XmListAddItemsUnselected(fontList, items.data(), int(items.size()), 0);
    for (XmString s : items)
        XmStringFree(s);
    XtManageChild(fontList);
}

bool FontSelect::setFont(const char *name)
{
    if (!name)
        return false;
    XrmValue from, to;
    from.addr = (XPointer)name;
    from.size = unsigned(std::strlen(name) + 1);
    XmFontList fonts = nullptr;
    to.addr = (XPointer)&fonts;
    to.size = sizeof fonts;
    // A failed conversion, a null font list, or a font that the server lacks all count as failure.
    if (!XtConvertAndStore(sampleText, XmRString, &from, XmRFontList, &to) || !fonts ||
        !LresFontList::fontsExist(XtDisplay(sampleText), fonts)) {
        std::printf("Can't convert font %s.\n", name);
        std::fflush(stdout);
        return false;
    }
    XtVaSetValues(sampleText, XmNfontList, fonts, nullptr);
    return true;
}

void FontSelect::updateOptionMenus()
{
    struct Menu {
        Widget option, dontCare;
        std::string value;
    } menus[] = {{companyOptionMenu, companyDontCare, ""},
                 {familyOptionMenu, familyDontCare, ""},
                 {sizeOptionMenu, sizeDontCare, ""}};
    for (Menu &m : menus) {
        Widget chosen = nullptr;
        XtVaGetValues(m.option, XmNmenuHistory, &chosen, nullptr);
        // A menu with no choice, or set to its "*" entry, stands for any value in the pattern.
        m.value = !chosen || chosen == m.dontCare ? "*" : XtName(chosen);
    }
    const std::string &foundry = menus[0].value, &family = menus[1].value, &size = menus[2].value;
    readFonts(menuPattern(foundry, family, size).c_str());

    const std::vector<const char *> &fonts = serverFonts();
    // Each entry of each menu is tried together with the current choices of the other two menus.
    // For example, family "fixed" and size "*" test the foundry entry "adobe" as
    // "-adobe-fixed-*-...". An entry stays sensitive only if some server font matches. The scan
    // stops at the first match.
    for (int i = 0; i < 3; i++) {
        Widget pane = nullptr;
        XtVaGetValues(menus[i].option, XmNsubMenuId, &pane, nullptr);
        for (Widget b : entries(pane)) {
            if (b == menus[i].dontCare)
                continue;
            std::string v[3] = {foundry, family, size};
            v[i] = XtName(b);
            std::string pattern = menuPattern(v[0], v[1], v[2]);
            bool some = false;
            for (size_t f = 0; f < fonts.size() && !some; f++)
                some = FontNames::match(fonts[f], pattern.c_str());
            XtSetSensitive(b, some);
        }
    }
}

void FontSelect::choose(Widget optionMenu, XtPointer callData)
{
    auto *call = static_cast<XmRowColumnCallbackStruct *>(callData);
    setWaitCursor(1);
    // Without call data or an entry widget, the menus are only filtered again.
    if (call && call->widget)
        XtVaSetValues(optionMenu, XmNmenuHistory, call->widget, nullptr);
    updateOptionMenus();
    setWaitCursor(0);
}

void FontSelect::companyChanged(Widget, XtPointer callData)
{
    choose(companyOptionMenu, callData);
}

void FontSelect::familyChanged(Widget, XtPointer callData)
{
    choose(familyOptionMenu, callData);
}

void FontSelect::sizeChanged(Widget, XtPointer callData)
{
    choose(sizeOptionMenu, callData);
}

void FontSelect::fontTextChanged(Widget, XtPointer)
{
    char *text = XmTextGetString(fontSelection);
    // The typed text is tried as the sample's font and also used as the list's filter pattern.
    setFont(text);
    readFonts(text);
    XtFree(text);
}

void FontSelect::fontSelected(Widget, XtPointer)
{
    int *positions = nullptr;
    int count = 0;
    // A selection is used only if exactly one position is selected and that 1-based position lies
    // within matching.
    if (XmListGetSelectedPos(fontList, &positions, &count) && count == 1 && positions[0] >= 1 &&
        size_t(positions[0]) <= matching.size()) {
        const char *name = matching[positions[0] - 1];
        setFont(name);
        XmTextSetString(fontSelection, (char *)name);
    }
    XtFree((char *)positions);
}

void FontSelect::fontSelectOk(Widget, XtPointer)
{
    // The text field carries the choice, because both picking from the list and typing put the
    // name there.
    answer(fontSelection);
}

void FontSelect::fontSelectCancel(Widget, XtPointer)
{
    dismiss();
}

void FontSelect::fontSelectHelp(Widget, XtPointer)
{
    // HELP_NODE is the same help id that form_2 gets in FontSelect_base::createWidgets.
    getHelp(HELP_NODE);
}
