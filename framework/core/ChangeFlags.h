#ifndef QUORVEL_CHANGEFLAGS_H
#define QUORVEL_CHANGEFLAGS_H

// What a model's change concerns; passed to Model::changed and View::update.
enum ChangeFlags : unsigned long {
    CHANGE_SELECT = 0x1,       // selection or redraw only; never marks unsaved
    CHANGE_NAME = 0x2,
    CHANGE_CHILDREN = 0x4,
    CHANGE_EXPAND = 0x8,
    CHANGE_DIALOG = 0x10,
    CHANGE_VALUE = 0x20,
    CHANGE_PROJECT = 0x40,
    CHANGE_TITLE = 0x80,
    CHANGE_CONSTRAINTS = 0x100,
    CHANGE_GEOMETRY = 0x200,
};

#endif
