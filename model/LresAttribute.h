#ifndef QUORVEL_LRESATTRIBUTE_H
#define QUORVEL_LRESATTRIBUTE_H

// Where a resource's value goes when code is generated. Each attribute is one
// of the statics below and is identified by its address; its name is what
// design files store.
class LresAttribute {
public:
    LresAttribute(const LresAttribute &) = delete;
    LresAttribute &operator=(const LresAttribute &) = delete;

    const char *getName() const { return name; }

    static const LresAttribute attrPrivate;    // set in the generated code
    static const LresAttribute attrPublic;     // written to the resource file
    static const LresAttribute attrMethod;     // a callback the user implements
    static const LresAttribute attrManage;     // a callback that manages a widget
    static const LresAttribute attrInclude;    // a pixmap compiled into the sources
    static const LresAttribute attrLoad;       // a pixmap read when the program runs
    static const LresAttribute attrInterface;  // offered by no kind

private:
    explicit LresAttribute(const char *name) : name(name) {}

    const char *name;
};

#endif
