/*
 * Prints the enumeration table "enums.cf" for the installed Motif: every
 * registered representation type that a resource of the catalogue's widget
 * classes uses (their own, secondary and constraint resources), with the
 * toolkit's C identifiers and values.
 *
 * The toolkit registers value names in their resource-file form ("pixels");
 * the C identifier is "Xm" with the name in capitals (XmPIXELS). Some names
 * are aliases without a C identifier ("on", "yes", "1") or map to a constant
 * of another value (XmTOP is not "top" of PixmapPlacement), so every candidate
 * is checked by the C compiler against the Motif headers and kept only when
 * it names a constant of exactly that value.
 *
 * Needs a display. Usage: genenums > enums.cf
 */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <Xm/Xm.h>
#include <Xm/ArrowB.h>
#include <Xm/BulletinB.h>
#include <Xm/CascadeB.h>
#include <Xm/ComboBox.h>
#include <Xm/Command.h>
#include <Xm/Container.h>
#include <Xm/DialogS.h>
#include <Xm/DrawingA.h>
#include <Xm/DrawnB.h>
#include <Xm/FileSB.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/List.h>
#include <Xm/MainW.h>
#include <Xm/MessageB.h>
#include <Xm/Notebook.h>
#include <Xm/PanedW.h>
#include <Xm/PushB.h>
#include <Xm/RepType.h>
#include <Xm/RowColumn.h>
#include <Xm/Scale.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <Xm/SelectioB.h>
#include <Xm/Separator.h>
#include <Xm/SpinB.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#ifndef GENENUMS_CC
#define GENENUMS_CC "cc"
#endif
#ifndef GENENUMS_INCLUDE
#define GENENUMS_INCLUDE "/usr/include"
#endif

#define MAX_TYPES 512
#define NAME_MAX_LEN 128

/* The widget classes of the catalogue (the creation functions make widgets
 * of these classes too). */
static WidgetClass *const classes[] = {
    &applicationShellWidgetClass, &topLevelShellWidgetClass, &transientShellWidgetClass,
    &xmDialogShellWidgetClass, &xmBulletinBoardWidgetClass, &xmPushButtonWidgetClass,
    &xmLabelWidgetClass, &xmFormWidgetClass, &xmRowColumnWidgetClass,
    &xmToggleButtonWidgetClass, &xmDrawnButtonWidgetClass, &xmFileSelectionBoxWidgetClass,
    &xmListWidgetClass, &xmTextWidgetClass, &xmArrowButtonWidgetClass,
    &xmCascadeButtonWidgetClass, &xmCommandWidgetClass, &xmDrawingAreaWidgetClass,
    &xmFrameWidgetClass, &xmMainWindowWidgetClass, &xmMessageBoxWidgetClass,
    &xmPanedWindowWidgetClass, &xmScaleWidgetClass, &xmScrollBarWidgetClass,
    &xmScrolledWindowWidgetClass, &xmSelectionBoxWidgetClass, &xmSeparatorWidgetClass,
    &xmTextFieldWidgetClass, &xmComboBoxWidgetClass, &xmSpinBoxWidgetClass,
    &xmNotebookWidgetClass, &xmContainerWidgetClass,
};

static const char *usedTypes[MAX_TYPES];
static unsigned numUsed;

static void useType(const char *type)
{
    for (unsigned i = 0; i < numUsed; i++)
        if (strcmp(usedTypes[i], type) == 0)
            return;
    if (numUsed == MAX_TYPES) {
        fprintf(stderr, "genenums: more than %d resource types\n", MAX_TYPES);
        exit(1);
    }
    usedTypes[numUsed++] = type;
}

static int isUsed(const char *type)
{
    for (unsigned i = 0; i < numUsed; i++)
        if (strcmp(usedTypes[i], type) == 0)
            return 1;
    return 0;
}

/* The type names stay valid: they are the toolkit's own strings. */
static void useResources(XtResourceList list, Cardinal n)
{
    for (Cardinal i = 0; i < n; i++)
        useType(list[i].resource_type);
}

static int isShellClass(WidgetClass cls)
{
    for (WidgetClass k = cls; k; k = k->core_class.superclass)
        if (k == shellWidgetClass)
            return 1;
    return 0;
}

static void collectTypes(Widget shell)
{
    for (size_t c = 0; c < sizeof classes / sizeof classes[0]; c++) {
        WidgetClass cls = *classes[c];
        XtResourceList list;
        Cardinal n;
        XmSecondaryResourceData *blocks;
        Cardinal numBlocks;

        /* A widget of the class, so that its class and the rep types it
         * registers are initialized. */
        if (isShellClass(cls))
            XtCreatePopupShell("probe", cls, shell, NULL, 0);
        else
            XtCreateWidget("probe", cls, shell, NULL, 0);

        XtGetResourceList(cls, &list, &n);
        useResources(list, n);
        XtFree((char *)list);
        numBlocks = XmGetSecondaryResourceData(cls, &blocks);
        for (Cardinal b = 0; b < numBlocks; b++) {
            useResources(blocks[b]->resources, blocks[b]->num_resources);
            XtFree((char *)blocks[b]->resources);
            XtFree((char *)blocks[b]);
        }
        if (numBlocks)
            XtFree((char *)blocks);
        XtGetConstraintResourceList(cls, &list, &n);
        if (list) {
            useResources(list, n);
            XtFree((char *)list);
        }
    }
}

static void identifierOf(const char *valueName, char *out)
{
    size_t n = 2;
    strcpy(out, "Xm");
    for (const char *p = valueName; *p && n < NAME_MAX_LEN - 1; p++)
        out[n++] = (char)toupper((unsigned char)*p);
    out[n] = '\0';
}

static int compareEntries(const void *a, const void *b)
{
    const XmRepTypeEntryRec *x = *(const XmRepTypeEntryRec *const *)a;
    const XmRepTypeEntryRec *y = *(const XmRepTypeEntryRec *const *)b;
    return strcmp(x->rep_type_name, y->rep_type_name);
}

/* The registered rep types that the classes use, sorted by name; count in *n. */
static XmRepTypeEntryRec **usedEntries(unsigned *n)
{
    static XmRepTypeEntryRec *entries[MAX_TYPES];
    XmRepTypeList all = XmRepTypeGetRegistered();
    *n = 0;
    for (XmRepTypeList e = all; e->rep_type_name; e++)
        if (isUsed(e->rep_type_name) && *n < MAX_TYPES)
            entries[(*n)++] = XmRepTypeGetRecord(e->rep_type_id);
    XtFree((char *)all);
    qsort(entries, *n, sizeof entries[0], compareEntries);
    return entries;
}

/* Writes one checking function per candidate: f<type>_<value> holds a
 * static assertion that the identifier is a constant of that value. */
static void writeChecks(FILE *f, XmRepTypeEntryRec **entries, unsigned n)
{
    char ident[NAME_MAX_LEN];
    fputs("#include <X11/Shell.h>\n#include <Xm/XmAll.h>\n", f);
    for (unsigned t = 0; t < n; t++)
        for (unsigned v = 0; v < entries[t]->num_values; v++) {
            identifierOf(entries[t]->value_names[v], ident);
            fprintf(f, "void f%u_%u(void) { _Static_assert(%s == %u, \"\"); }\n", t, v, ident,
                    entries[t]->values[v]);
        }
}

/* Marks in bad[t][v] every candidate whose check the compiler refused. */
static void runChecks(const char *path, unsigned char bad[][256])
{
    char command[1024];
    char line[4096];
    FILE *p;
    snprintf(command, sizeof command, "LC_ALL=C %s -fsyntax-only -I%s %s 2>&1", GENENUMS_CC,
             GENENUMS_INCLUDE, path);
    p = popen(command, "r");
    if (!p) {
        perror("genenums: popen");
        exit(1);
    }
    while (fgets(line, sizeof line, p)) {
        const char *at = strstr(line, "In function 'f");
        unsigned t, v;
        if (at && sscanf(at, "In function 'f%u_%u'", &t, &v) == 2 && t < MAX_TYPES && v < 256)
            bad[t][v] = 1;
    }
    pclose(p);
}

/* The index of the identifier that value v of e is written with: the first
 * checked name of that value (later names are the toolkit's aliases); -1 when
 * no name of the value is a C identifier of it. */
static int nameOfValue(const XmRepTypeEntryRec *e, const unsigned char *bad, unsigned char value)
{
    for (unsigned v = 0; v < e->num_values; v++)
        if (e->values[v] == value && !bad[v])
            return (int)v;
    return -1;
}

/* Prints a type with one identifier per value, or nothing (with a note on
 * standard error) when a value has none: a type that cannot show every
 * value the widget may hold is left out. */
static void printType(const XmRepTypeEntryRec *e, const unsigned char *bad)
{
    char ident[NAME_MAX_LEN];
    for (unsigned v = 0; v < e->num_values; v++)
        if (nameOfValue(e, bad, e->values[v]) < 0) {
            fprintf(stderr, "genenums: %s left out: no identifier for %s\n", e->rep_type_name,
                    e->value_names[v]);
            return;
        }
    printf("%s\n", e->rep_type_name);
    for (unsigned v = 0; v < e->num_values; v++) {
        if (nameOfValue(e, bad, e->values[v]) != (int)v)
            continue;
        identifierOf(e->value_names[v], ident);
        printf("    %s %u\n", ident, e->values[v]);
    }
    printf("end\n");
}

int main(int argc, char **argv)
{
    static unsigned char bad[MAX_TYPES][256];
    char checkPath[] = "/tmp/genenumsXXXXXX.c";
    XtAppContext app;
    Widget shell = XtAppInitialize(&app, "Genenums", NULL, 0, &argc, argv, NULL, NULL, 0);
    unsigned n;
    XmRepTypeEntryRec **entries;
    int fd;
    FILE *f;

    collectTypes(shell);
    entries = usedEntries(&n);

    fd = mkstemps(checkPath, 2);
    if (fd < 0 || !(f = fdopen(fd, "w"))) {
        perror("genenums: check file");
        return 1;
    }
    writeChecks(f, entries, n);
    if (fclose(f) != 0) {
        perror("genenums: check file");
        return 1;
    }
    runChecks(checkPath, bad);
    unlink(checkPath);

    for (unsigned t = 0; t < n; t++)
        printType(entries[t], bad[t]);
    return ferror(stdout) ? 1 : 0;
}
