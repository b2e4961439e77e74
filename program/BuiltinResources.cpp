#include "program/BuiltinResources.h"

#include <string>

#include "editor/help/BuiltinHelp.h"
#include "editor/resources/ColorSelect_base.h"
#include "editor/resources/FontSelect_base.h"
#include "editor/resources/LresEditor_base.h"
#include "editor/main/MainWindow_base.h"
#include "editor/menus/MenuEdit_base.h"
#include "editor/palettes/PaletteShell_base.h"
#include "editor/resources/ResView.h"
#include "editor/help/RyvHelp_base.h"
#include "editor/resources/TextEdit_base.h"
#include "editor/palettes/WidgetPalette_base.h"
#include "framework/KivView.h"
#include "framework/MessageResources.h"
#include "framework/core/LocaleText.h"
#include "live/WidgetBrowse.h"

namespace {

const char fonts[] =
    "*defaultFontList:\t-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-iso8859-1\n"
    "*font:\t-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-iso8859-1\n"
    "*lwhereFont:\t-adobe-helvetica-medium-r-*-*-14-*-*-*-*-*-iso8859-1\n"
    "*Popupmenu*fontList:\t-adobe-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1\n"
    "*dragReceiverProtocolStyle:\tDRAG_PREFER_DYNAMIC\n"
    "*dragInitiatorProtocolStyle:\tDRAG_PREFER_DYNAMIC\n"
    // A scroll bar of a scrolled window that drags may scroll registers a
    // drop site whose target the toolkit takes from the scroll bar's own
    // memory: each start pays three round trips per scroll bar and leaves
    // a new target list in the server's table for good.
    "*autoDragModel:\tAUTO_DRAG_DISABLED\n"
    // The read-only output pane takes no drops; as the first drop site of
    // a start it would read the server's target table, five round trips.
    "*MessageForm*XmText_1.dropSiteActivity:\tDROP_SITE_IGNORE\n"
    // The in-place rename field of the item canvases.
    "*SensitiveContainer.XmText.highlightThickness:\t1\n"
    "*SensitiveContainer.XmText.marginHeight:\t2\n"
    "*SensitiveContainer.XmText.marginWidth:\t2\n"
    "*SensitiveContainer.XmText.shadowThickness:\t1\n"
    "*Popupmenu.PopupMenuLabel.labelString:\tSelected objects\n";

// After the message box buttons, which the window base keeps.
const char creator[] = "*LcreatorCreate.labelString:\tCreate\n";

const char popupLabels[] =
    "*Popupmenu.MenuEdit.labelString:\tMenu Editor\n"
    "*Popupmenu*InterfaceBrowse.labelString:\tBrowse\n"
    "*Popupmenu*Save.labelString:\tSave\n"
    "*Popupmenu*SaveAs.labelString:\tSave as ...\n"
    "*Popupmenu*CreateLink.labelString:\tCreate link\n"
    "*Popupmenu*CodeGenerate.labelString:\tGenerate\n"
    "*Popupmenu*Show.labelString:\tShow\n"
    "*Popupmenu*Hide.labelString:\tHide\n"
    "*Popupmenu*Delete.labelString:\tDelete\n"
    "*Popupmenu*AlignLeft.labelString:\tLeft\n"
    "*Popupmenu*AlignTop.labelString:\tTop\n"
    "*Popupmenu*AlignRight.labelString:\tRight\n"
    "*Popupmenu*AlignBottom.labelString:\tBottom\n"
    "*Popupmenu*AlignVCenter.labelString:\tVertical Center\n"
    "*Popupmenu*AlignHCenter.labelString:\tHorizontal Center\n"
    "*Popupmenu*AlignWidth.labelString:\tWidth\n"
    "*Popupmenu*AlignHeight.labelString:\tHeight\n";

// A part that ends with its last line's break.
void addPart(std::string &text, const char *part)
{
    text += part;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
}

}  // namespace

const char *builtinResources()
{
    static const std::string text = [] {
        std::string t = "\n";
        for (const char *part : {fonts, KivView::builtInResources, creator, popupLabels,
                                 MainWindow_base::resourceLines, MenuEdit_base::resourceLines,
                                 WidgetPalette_base::resourceLines, RyvHelp_base::resourceLines,
                                 LresEditor_base::resourceLines, ResView::builtInResources,
                                 FontSelect_base::resourceLines, ColorSelect_base::resourceLines,
                                 TextEdit_base::resourceLines, PaletteShell_base::resourceLines,
                                 WidgetBrowse::builtInResources, messageResources, builtinHelp})
            addPart(t, part);
        return LocaleText::withFontSets(LocaleText::fromLatin1(t.c_str()).c_str());
    }();
    return text.c_str();
}
