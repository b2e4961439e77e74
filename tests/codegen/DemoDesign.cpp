/*
 * Builds a fixed two-interface demo design in memory and turns it into generated source files for
 * the code-generation tests. buildDemo describes each widget with its resources, callbacks and
 * relations, and demoProject keeps one shared copy of it. fillInterface feeds one interface into
 * InterfaceInfo records in pre-order, as the widget-tree walk does. generateProject drives
 * FileGenerator and ProgramKeys over all interfaces, writes every file and returns the names
 * relative to the source folder. expectedTree gives the "parent name class" lines the built
 * program should report, and deleteFiles releases the generated files.
 */
#include "tests/codegen/DemoDesign.h"

#include <gtest/gtest.h>

#include "codegen/FileGenerator.h"
#include "codegen/ProgramKeys.h"
#include "tests/support/TempDir.h"

namespace {

// Short aliases keep the long resource lists below readable.
const ResourceAttribute Code = ResourceAttribute::Code;
const ResourceAttribute Public = ResourceAttribute::Public;
const ResourceAttribute Include = ResourceAttribute::Include;

// A value with a code form.
ResourceInput code(const char *name, const char *type, const char *value)
{
    // Fields are name, type, attribute, value text, code form and text to convert; here the value
    // itself is the code form, so it goes into the generated argument list as written, e.g.
    // XmATTACH_FORM.
    return {name, type, Code, value, value, nullptr};
}

// A value without one: converted from its text when the widget is made.
ResourceInput converted(const char *name, const char *type, const char *literal)
{
    // The literal is placed inside a generated C string, so any quotes in it must already be
    // escaped, as in applyToggle's label.
    return {name, type, Code, literal, nullptr, literal};
}

ResourceInput publicValue(const char *name, const char *text)
{
    // A Public value has no code form, so it reaches only the resource file; the form's width and
    // height are set nowhere else, which the window-size test relies on.
    return {name, "String", Public, text, nullptr, nullptr};
}

ResourceInput attach(const char *side, const char *how)
{
    // Attachments are Code resources of type Attachment; an XmATTACH_WIDGET side also needs a
    // relation naming the neighbouring widget.
    return code(side, "Attachment", how);
}

DesignWidget widget(const char *name, const char *parent, const char *classVariable, const char *header,
                    const char *toolkitClass)
{
    // Value-initialised, so quickHelp stays null and the resource, callback and relation lists
    // stay empty unless a caller sets them.
    DesignWidget w{};
    // WidgetInput order is name, parent, class variable, create function, linked interface,
    // managed, help id; each widget starts managed with help id -1, which the driver test treats
    // as no help id.
    w.input = {name, parent, classVariable, nullptr, nullptr, true, -1};
    w.header = header;
    w.toolkitClass = toolkitClass;
    return w;
}

DesignWidget made(const char *name, const char *parent, const char *function, const char *header)
{
    // A widget made by a convenience function has no class variable; XmRowColumn is its expected
    // class unless the caller replaces it, as openDialog does.
    DesignWidget w = widget(name, parent, nullptr, header, "XmRowColumn");
    w.input.createFunction = function;
    return w;
}

std::vector<DesignInterface> buildDemo()
{
    // The parentless widget comes first and becomes the interface's shell; its title's code form
    // is a full C literal, quotes included.
    DesignWidget shell = widget("Main", nullptr, "topLevelShellWidgetClass", "X11/Shell.h", "TopLevelShell");
    shell.resources = {code("title", "String", "\"Quorvel demo\""), publicValue("iconName", "Demo")};

    DesignWidget form = widget("form", "Main", "xmFormWidgetClass", "Xm/Form.h", "XmForm");
    form.input.helpId = 1;
    form.quickHelp = "The main form";
    form.resources = {publicValue("width", "420"), publicValue("height", "300")};

    DesignWidget menuBar = made("menuBar", "form", "XmCreateMenuBar", "Xm/RowColumn.h");
    menuBar.resources = {attach("leftAttachment", "XmATTACH_FORM"), attach("rightAttachment", "XmATTACH_FORM"),
                         attach("topAttachment", "XmATTACH_FORM")};
    // Relation targets are looked up by name across the whole interface, so helpCascade can be
    // named before it is listed.
    menuBar.relations = {{"menuHelpWidget", "helpCascade"}};

    DesignWidget fileCascade =
        widget("fileCascade", "menuBar", "xmCascadeButtonWidgetClass", "Xm/CascadeB.h", "XmCascadeButton");
    fileCascade.resources = {converted("labelString", "XmString", "File"), converted("mnemonic", "KeySym", "F")};
    fileCascade.relations = {{"subMenuId", "fileMenu"}};

    DesignWidget fileMenu = made("fileMenu", "menuBar", "XmCreatePulldownMenu", "Xm/RowColumn.h");
    // Created unmanaged; fileCascade reaches it through its subMenuId relation.
    fileMenu.input.managed = false;

    DesignWidget openButton = widget("openButton", "fileMenu", "xmPushButtonWidgetClass", "Xm/PushB.h", "XmPushButton");
    openButton.resources = {publicValue("labelString", "Open...")};
    // A leading "$" makes the callback manage the named widget instead of calling a method, so
    // this button shows openDialog.
    openButton.callbacks = {{"activateCallback", "$openDialog"}};

    DesignWidget quitButton = widget("quitButton", "fileMenu", "xmPushButtonWidgetClass", "Xm/PushB.h", "XmPushButton");
    quitButton.resources = {converted("labelString", "XmString", "Quit")};
    quitButton.callbacks = {{"activateCallback", "quit"}};

    DesignWidget helpCascade =
        widget("helpCascade", "menuBar", "xmCascadeButtonWidgetClass", "Xm/CascadeB.h", "XmCascadeButton");
    helpCascade.input.helpId = 4;
    helpCascade.resources = {converted("labelString", "XmString", "Help")};
    helpCascade.callbacks = {{"activateCallback", "showAbout"}};

    DesignWidget logo = widget("logo", "form", "xmLabelWidgetClass", "Xm/Label.h", "XmLabel");
    logo.quickHelp = "The logo";
    // labelPixmap is an Include resource: its value names the pixmap file, and the records replace
    // Logo_xpm in the code form by an index into the local-header table; generateDemo copies the
    // file beside the sources.
    logo.resources = {code("labelType", "LabelType", "XmPIXMAP"),
                      {"labelPixmap", "PrimForegroundPixmap", Include, "Logo.xpm", "createPixmapFromData(Logo_xpm)",
                       nullptr},
                      attach("leftAttachment", "XmATTACH_FORM"), attach("topAttachment", "XmATTACH_WIDGET")};
    logo.relations = {{"topWidget", "menuBar"}};

    DesignWidget box = widget("box", "form", "xmRowColumnWidgetClass", "Xm/RowColumn.h", "XmRowColumn");
    box.input.helpId = 2;
    box.resources = {code("orientation", "Orientation", "XmVERTICAL"), attach("leftAttachment", "XmATTACH_WIDGET"),
                     attach("topAttachment", "XmATTACH_WIDGET")};
    // Each XmATTACH_WIDGET side has one relation naming its neighbour: box sits right of logo and
    // below menuBar.
    box.relations = {{"leftWidget", "logo"}, {"topWidget", "menuBar"}};

    DesignWidget okButton = widget("okButton", "box", "xmPushButtonWidgetClass", "Xm/PushB.h", "XmPushButton");
    okButton.input.helpId = 3;
    okButton.quickHelp = "Applies the settings\nand closes";
    okButton.resources = {converted("labelString", "XmString", "OK")};
    okButton.callbacks = {{"activateCallback", "apply"}};

    DesignWidget applyToggle =
        widget("applyToggle", "box", "xmToggleButtonWidgetClass", "Xm/ToggleB.h", "XmToggleButton");
    // The escaped quotes survive into the generated C string, giving the label Apply "now".
    applyToggle.resources = {converted("labelString", "XmString", "Apply \\\"now\\\""), code("set", "Boolean", "1")};
    applyToggle.callbacks = {{"valueChangedCallback", "apply"}};

    DesignWidget nameField = widget("nameField", "box", "xmTextFieldWidgetClass", "Xm/TextF.h", "XmTextField");
    // A Code String value is a complete C literal, here with escaped quotes and a \n escape.
    nameField.resources = {code("columns", "Short", "20"), code("value", "String", "\"a \\\"name\\\"\\n\"")};
    nameField.callbacks = {{"activateCallback", "nameEntered"}};

    // A link has no class variable or header; the widget comes from the Panel interface, the
    // toolkit sees an XmFrame, and expectedTree names it Panel.
    DesignWidget panel = widget("panel", "form", nullptr, nullptr, "XmFrame");
    panel.input.linkedInterface = "Panel";
    panel.resources = {attach("leftAttachment", "XmATTACH_WIDGET"), attach("topAttachment", "XmATTACH_WIDGET")};
    panel.relations = {{"leftWidget", "box"}, {"topWidget", "menuBar"}};

    DesignWidget status = widget("status", "form", "xmLabelWidgetClass", "Xm/Label.h", "XmLabel");
    status.resources = {publicValue("labelString", "Ready"), attach("leftAttachment", "XmATTACH_WIDGET"),
                        attach("topAttachment", "XmATTACH_WIDGET")};
    status.relations = {{"leftWidget", "box"}, {"topWidget", "panel"}};

    DesignWidget openDialog = made("openDialog", "form", "XmCreateFormDialog", "Xm/Form.h");
    openDialog.toolkitClass = "XmForm";
    // Unmanaged until openButton's "$openDialog" callback manages it.
    openDialog.input.managed = false;
    openDialog.resources = {converted("dialogTitle", "XmString", "Open")};
    openDialog.relations = {{"defaultButton", "closeButton"}};

    DesignWidget dialogLabel = widget("dialogLabel", "openDialog", "xmLabelWidgetClass", "Xm/Label.h", "XmLabel");
    dialogLabel.resources = {publicValue("labelString", "Choose a file\nand press Close"),
                             attach("leftAttachment", "XmATTACH_FORM"), attach("topAttachment", "XmATTACH_FORM")};

    DesignWidget closeButton =
        widget("closeButton", "openDialog", "xmPushButtonWidgetClass", "Xm/PushB.h", "XmPushButton");
    closeButton.resources = {converted("labelString", "XmString", "Close"), attach("topAttachment", "XmATTACH_WIDGET")};
    closeButton.relations = {{"topWidget", "dialogLabel"}};
    closeButton.callbacks = {{"activateCallback", "closeDialog"}};

    DesignWidget panelShell = widget("Panel", nullptr, "topLevelShellWidgetClass", "X11/Shell.h", "TopLevelShell");
    panelShell.resources = {code("title", "String", "\"Panel\"")};

    DesignWidget panelForm = widget("panelForm", "Panel", "xmFormWidgetClass", "Xm/Form.h", "XmForm");

    DesignWidget frame = widget("frame", "panelForm", "xmFrameWidgetClass", "Xm/Frame.h", "XmFrame");
    frame.resources = {attach("leftAttachment", "XmATTACH_FORM"), attach("rightAttachment", "XmATTACH_FORM"),
                       attach("topAttachment", "XmATTACH_FORM")};

    DesignWidget slider = widget("slider", "frame", "xmScaleWidgetClass", "Xm/Scale.h", "XmScale");
    slider.resources = {code("maximum", "Int", "10"), code("orientation", "Orientation", "XmHORIZONTAL")};
    // Two callbacks may name one method; the records list a method once however many callbacks use
    // it.
    slider.callbacks = {{"valueChangedCallback", "changed"}, {"dragCallback", "changed"}};

    DesignWidget separator =
        widget("separator", "panelForm", "xmSeparatorWidgetClass", "Xm/Separator.h", "XmSeparator");
    separator.resources = {attach("topAttachment", "XmATTACH_WIDGET")};
    separator.relations = {{"topWidget", "frame"}};

    DesignWidget list = widget("list", "panelForm", "xmListWidgetClass", "Xm/List.h", "XmList");
    list.input.helpId = 7;
    list.quickHelp = "Pick one";
    // itemCount matches the three comma-separated items of the converted list.
    list.resources = {converted("items", "XmStringTable", "one,two,three"), code("itemCount", "Int", "3"),
                      code("visibleItemCount", "Int", "3"), attach("topAttachment", "XmATTACH_WIDGET")};
    list.relations = {{"topWidget", "separator"}};
    list.callbacks = {{"browseSelectionCallback", "picked"}};

    // Main comes first, so generateProject makes it the start-up interface.
    return {
        {"Main",
         {shell, form, menuBar, fileCascade, fileMenu, openButton, quitButton, helpCascade, logo, box, okButton,
          applyToggle, nameField, panel, status, openDialog, dialogLabel, closeButton}},
        {"Panel", {panelShell, panelForm, frame, slider, separator, list}},
    };
}

bool isLink(const DesignInterface &design, const char *name)
{
    // Linear search by name; the first widget with that name decides.
    for (const DesignWidget &w : design.widgets)
        if (std::string(w.input.name) == name)
            return w.input.linkedInterface != nullptr;
    // A name not in the design counts as not a link.
    return false;
}

}  // namespace

void fillInterface(InterfaceInfo &info, const DesignInterface &design)
{
    for (const DesignWidget &w : design.widgets) {
        // Records are added in the design's pre-order, parents before children, as the tree walk
        // gives them.
        WidgetInfo *record = info.addWidget(w.input);
        for (const ResourceInput &r : w.resources)
            record->addResource(r);
        // Called for every widget, even one without quick help; an empty text gives no
        // resource-file line.
        record->addQuickHelp(w.quickHelp);
        // Repeated headers are passed on as they come; the records list each header once.
        if (w.header)
            info.addHeader(w.header);
        for (const auto &c : w.callbacks)
            info.addCallback(w.input.name, w.input.linkedInterface != nullptr, c.first, c.second);
        for (const auto &r : w.relations)
            info.addRelation(w.input.name, w.input.linkedInterface != nullptr, r.first, r.second,
                             isLink(design, r.second));
    }
}

const std::vector<DesignInterface> &demoProject()
{
    // Built once on the first call; the function-local static lives until exit, so callers may
    // keep the reference.
    static const std::vector<DesignInterface> demo = buildDemo();
    return demo;
}

std::vector<std::string> expectedTree(const DesignInterface &design)
{
    std::vector<std::string> lines;
    for (const DesignWidget &w : design.widgets) {
        // A link widget is named after its interface, e.g. panel gives "form Panel XmFrame".
        std::string name = w.input.linkedInterface ? w.input.linkedInterface : w.input.name;
        // A shell has no parent and shows "-", e.g. "- Main TopLevelShell".
        lines.push_back(std::string(w.input.parent ? w.input.parent : "-") + " " + name + " " + w.toolkitClass);
    }
    return lines;
}

std::string languageFolder(const char *language)
{
    // QUORVEL_TEMPLATES is a string macro; language "c++" gives "<templates>/c++".
    return std::string(QUORVEL_TEMPLATES) + "/" + language;
}

std::vector<std::string> generateProject(const char *language, const char *extension,
                                         const std::string &sourceFolder, const char *projectFile,
                                         const std::vector<DesignInterface> &interfaces)
{
    std::string data = languageFolder(language);
    RefArray<Lfile> files;
    // The generator appends each file it makes to files, which stays owned here until deleteFiles.
    FileGenerator generator(data.c_str(), sourceFolder.c_str(), language, files);
    // The project file's base name, e.g. demo from /work/demo.prj, names the program; /opt/quorvel
    // fills the HOME key.
    ProgramKeys keys("/opt/quorvel", projectFile, extension);
    // front() needs at least one interface; the first one is the start-up interface.
    keys.setStartup(interfaces.front().name);
    for (const DesignInterface &design : interfaces) {
        keys.addInterface(design.name);
        InterfaceInfo info(design.name, data.c_str());
        fillInterface(info, design);
        // true also makes the user stub files; on failure the message names the template that
        // could not be opened.
        EXPECT_EQ(1, generator.addInterface(info, true)) << generator.getUnopened();
    }
    EXPECT_EQ(1, generator.addImakefile(keys)) << generator.getUnopened();
    EXPECT_EQ(1, generator.addMainProgram(keys)) << generator.getUnopened();

    std::vector<std::string> names;
    for (unsigned i = 0; i < files.getSize(); i++) {
        // write() returns 0 on success; the destination is printed on failure.
        EXPECT_EQ(0, files[i]->write()) << files[i]->getDestination();
        // Drops sourceFolder and one separator, e.g. "/tmp/d/main.C" with "/tmp/d" gives "main.C",
        // so sourceFolder is passed without a trailing slash.
        names.push_back(std::string(files[i]->getDestination()).substr(sourceFolder.size() + 1));
    }
    // Reached even after a failed expectation, since EXPECT does not return, so the files are
    // always freed.
    deleteFiles(files);
    return names;
}

std::vector<std::string> generateDemo(const char *language, const char *extension, const std::string &sourceFolder)
{
    std::vector<std::string> names = generateProject(language, extension, sourceFolder, "/work/demo.prj", demoProject());
    // The logo's Include resource names Logo.xpm, so the fixture is copied beside the generated
    // sources.
    writeText(sourceFolder + "/Logo.xpm", readText(QUORVEL_FIXTURES "/codegen/Logo.xpm"));
    return names;
}

void deleteFiles(RefArray<Lfile> &files)
{
    // Relies on each Delete taking the first entry out, so the array shrinks to empty.
    while (files.getSize())
        files[0].Delete();
}
