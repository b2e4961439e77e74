// The code-generation records: what each widget, resource, callback and
// relation gives to the templates, and the resource-file text.
#include <gtest/gtest.h>

#include <string>

#include "codegen/InterfaceInfo.h"
#include "tests/support/TempDir.h"

namespace {

// Writes small sub-templates into one folder, from which InterfaceInfo reads them by name, and
// fills a given interface template.
class InterfaceInfoTest : public ::testing::Test {
protected:
    InterfaceInfoTest()
    {
        // $(KEY,a,b) gives a when the record's flag is set and b otherwise, e.g. managed or
        // unmanaged; $(RESOURCES,resource.tmpl) repeats that template for each code resource.
        writeText(dir.file("widget.tmpl"), "$(NAME)|$(PARENT)|$(IDENTIFIER)|$(TYPE)|$(MANAGE,managed,unmanaged)|"
                                            "$(ISLINK,link,widget)|$(HELPID)|$(INTERFACE)|$(CREATION)|"
                                            "$(CONVERTS,converts,)|$(ARGCOUNT)|$(RESOURCES,resource.tmpl)\n");
        writeText(dir.file("resource.tmpl"), "$(MACRO)=$(RESOURCEVALUE);");
        writeText(dir.file("callback.tmpl"),
                  "$(WIDGET_IDENTIFIER)$(IS_LINK,*,).$(MACRO): "
                  "$(IS_MANAGE_CB,manage $(WIDGET_TO_MANAGE)$(IS_LINK_TO_MANAGE,*,),call $(METHOD))[$(METHOD)]\n");
        writeText(dir.file("relation.tmpl"), "$(SOURCEWIDGET)$(SOURCE_ISLINK,*,).$(MACRO)="
                                              "$(DESTINATIONWIDGET)$(DESTINATION_ISLINK,*,)\n");
        writeText(dir.file("method.tmpl"), "$(INTERFACE)::$(METHOD)\n");
        writeText(dir.file("header.tmpl"), "<$(HEADER)>");
        writeText(dir.file("local.tmpl"), "\"$(HEADER)\" $(INDEX) $(ARRAY);");
        writeText(dir.file("link.tmpl"), "$(LINK_CLASS);");
    }

    std::string fill(const InterfaceInfo &info, const std::string &text)
    {
        writeText(dir.file("interface.tmpl"), text);
        // Ltmpl reads the file just written; fillout replaces its keys and getText returns the
        // result.
        Ltmpl t(dir.file("interface.tmpl").c_str());
        info.fillout(t);
        return t.getText();
    }

    // Uses every interface key, so one fill checks them all.
    const char *all = "$(NAME)\n"
                      "shell $(SHELLIDENTIFIER) $(SHELLCREATION) $(SHELLRESOURCES,resource.tmpl) "
                      "$(SHELLARGCOUNT)$(SHELLCONVERTS, converts,)\n"
                      "$(WIDGETS,widget.tmpl)$(CALLBACKS,callback.tmpl)$(RELATIONS,relation.tmpl)"
                      "$(METHODS,method.tmpl)$(HEADERS,header.tmpl)\n$(LOCALHEADERS,local.tmpl)\n$(LINKS,link.tmpl)\n"
                      "--\n$(RESOURCEFILE)";
    TempDir dir;
};

TEST_F(InterfaceInfoTest, FillsEveryKeyOfEveryRecord)
{
    InterfaceInfo info("main", dir.path().c_str());
    const ResourceAttribute Code = ResourceAttribute::Code;

    // The first, parentless widget becomes the shell: it fills the SHELL keys instead of a WIDGETS
    // row and is created under getTopLevel().
    WidgetInfo *shell = info.addWidget({"main", nullptr, "topLevelShellWidgetClass", nullptr, nullptr, true, -1});
    shell->addResource({"title", "String", ResourceAttribute::Public, "Two\nlines", nullptr, nullptr});
    // Only code resources count in SHELLARGCOUNT, so with the Public title it is 2; urgency comes
    // out as XtNurgency, width as XmNwidth.
    shell->addResource({"width", "Dimension", Code, "300", "300", nullptr});
    shell->addResource({"urgency", "Boolean", Code, "True", "True", nullptr});
    shell->addQuickHelp("The window");
    info.addHeader("X11/Shell.h");

    WidgetInfo *form = info.addWidget({"form", "main", "xmFormWidgetClass", nullptr, nullptr, true, 12});
    form->addResource({"labelPixmap", "Pixmap", ResourceAttribute::Include, "Logo.xpm",
                       "createPixmapFromData(Logo_xpm)", nullptr});
    // An empty quick help adds no resource-file line.
    form->addQuickHelp("");
    info.addHeader("Xm/Form.h");

    WidgetInfo *menu = info.addWidget({"menu", "form", nullptr, "XmCreatePulldownMenu", nullptr, false, -1});
    // An empty code form with a text to convert gives RES_CONVERT and sets converts; the Public
    // width goes to the resource file as *main*menu.width and is not counted, leaving ARGCOUNT 3.
    menu->addResource({"labelString", "XmString", Code, "a \"b\"", "", "a \\\"b\\\""});
    menu->addResource({"width", "Dimension", ResourceAttribute::Public, "40", "40", nullptr});
    // A resource name containing a dot is emitted quoted instead of as a macro.
    menu->addResource({"pri.vate", "Int", Code, "2", "2", nullptr});
    // A second Include of Logo.xpm reuses index 0, and LOCALHEADERS lists the file once.
    menu->addResource({"iconPixmap", "Pixmap", ResourceAttribute::Include, "Logo.xpm",
                       "createPixmapFromData(Logo_xpm)", nullptr});
    info.addHeader("Xm/RowColumn.h");
    info.addCallback("menu", false, "mapCallback", "mapped");
    // "$dialog" manages dialog with an empty METHOD; "$panel" is marked as a link although panel
    // is added only later.
    info.addCallback("menu", false, "entryCallback", "$dialog");
    info.addCallback("menu", false, "unmapCallback", "$panel");
    // Three callbacks name mapped, yet METHODS lists main::mapped once.
    info.addCallback("main", false, "dieCallback", "mapped");
    // The link flags passed here decide the "*" on each end of the relation.
    info.addRelation("menu", false, "subMenuId", "panel", true);

    // A linked interface gives type Panel*, creation createPanel(parent, args, n) and a LINKS row.
    info.addWidget({"panel", "form", nullptr, nullptr, "Panel", true, -1});
    info.addCallback("panel", true, "destroyCallback", "mapped");
    info.addRelation("panel", true, "topWidget", "menu", false);
    info.addRelation("main", false, "clientLeader", "form", false);
    info.addHeader("Xm/Form.h");
    // Names the array holding the first local header's data, shown as "logo".
    info.getLocalHeaders()[0]->setArray("logo");

    EXPECT_STREQ("getTopLevel()", info.getShell()->getParent());
    // Xm/Frame.h comes first without being added, and Xm/Form.h, added twice, appears once.
    EXPECT_EQ("main\n"
              "shell main XtCreatePopupShell(\"main\", topLevelShellWidgetClass,\n        parent, args, n) "
              "XmNwidth=300;XtNurgency=True; 2\n"
              "form|main|form|Widget|managed|widget|12|main|XtCreateWidget(\"form\", xmFormWidgetClass,\n"
              "            parent, args, n)||1|XmNlabelPixmap=createPixmapFromData(tqPixmapData(0));\n"
              "menu|form|menu|Widget|unmanaged|widget|-1|main|XmCreatePulldownMenu(parent, (char *) \"menu\", "
              "args, n)|converts|3|XmNlabelString=RES_CONVERT(\"XmString\", \"a \\\"b\\\"\");"
              "\"pri.vate\"=2;XmNiconPixmap=createPixmapFromData(tqPixmapData(0));\n"
              "panel|form|panel|Panel*|managed|link|-1|main|createPanel(parent, args, n)||1|\n"
              "menu.XmNmapCallback: call mapped[mapped]\n"
              "menu.XmNentryCallback: manage dialog[]\n"
              "menu.XmNunmapCallback: manage panel*[]\n"
              "main.XtNdieCallback: call mapped[mapped]\n"
              "panel*.XmNdestroyCallback: call mapped[mapped]\n"
              "menu.XmNsubMenuId=panel*\n"
              "panel*.XmNtopWidget=menu\n"
              "main.XtNclientLeader=form\n"
              "main::mapped\n"
              "<Xm/Frame.h><X11/Shell.h><Xm/Form.h><Xm/RowColumn.h>\n"
              "\"Logo.xpm\" 0 logo;\n"
              "Panel;\n"
              "--\n"
              "*main.title: Two\\nlines\n"
              "*main.quickHelpLabel: The window\n"
              "*main*menu.width: 40\n",
              fill(info, all));
    EXPECT_TRUE(info.hasResourceFile());
}

TEST_F(InterfaceInfoTest, WithoutShellOrResourceLinesTheirKeysStayOrEmpty)
{
    InterfaceInfo info("dialog", dir.path().c_str());
    info.addWidget({"label", "dialog", "xmLabelWidgetClass", nullptr, nullptr, true, -1});
    EXPECT_FALSE(info.hasResourceFile());
    // With no parentless widget there is no shell, so SHELLIDENTIFIER stays unfilled while
    // RESOURCEFILE becomes empty.
    EXPECT_EQ("[] $(SHELLIDENTIFIER) dialog", fill(info, "[$(RESOURCEFILE)] $(SHELLIDENTIFIER) $(NAME)"));
}

TEST_F(InterfaceInfoTest, SubTemplatesMayUseInterfaceKeysFilledLater)
{
    writeText(dir.file("widget.tmpl"), "$(NAME) {$(HEADERS,header.tmpl)} {$(RESOURCEFILE)}\n");
    InterfaceInfo info("main", dir.path().c_str());
    WidgetInfo *button = info.addWidget({"ok", "main", "xmPushButtonWidgetClass", nullptr, nullptr, true, -1});
    button->addQuickHelp("Press");
    info.addHeader("Xm/PushB.h");
    // The widget row, filled first, already sees the whole interface's headers and resource file,
    // including a header added after the widget.
    EXPECT_EQ("ok {<Xm/Frame.h><Xm/PushB.h>} {*main*ok.quickHelpLabel: Press\n}\n", fill(info, "$(WIDGETS,widget.tmpl)"));
}

}  // namespace
