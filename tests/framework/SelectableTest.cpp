#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/Iconable.h"
#include "framework/core/View.h"

namespace {

std::vector<std::string> journal;

class Item;
std::vector<Item *> live;  // every item, for the checks of the probe

class Item : public Iconable {
public:
    Item(const char *name, const char *cls) : name(name), cls(cls) { live.push_back(this); }
    ~Item() override
    {
        for (auto i = live.begin(); i != live.end(); ++i)
            if (*i == this) {
                live.erase(i);
                break;
            }
    }
    const char *getName() override { return name.c_str(); }
    const char *getClassName() override { return cls; }
    std::string name;
    const char *cls;
};

// Help nodes keep a selection of their own; this stands for such a class.
class PrivateItem : public Item {
public:
    explicit PrivateItem(const char *name) : Item(name, "P") {}
    RefArray<Selectable> *getPrivateSelection(char &isPrivate) override
    {
        isPrivate = 1;
        return &ownSelection;
    }
    static RefArray<Selectable> ownSelection;
};
RefArray<Selectable> PrivateItem::ownSelection;

// Journals "+name" or "-name" when its item tells it of a selection change,
// so the journal shows the order of the notifications and the state each
// one saw. Every object is told only once all flags and lists agree: an
// item whose flag says otherwise than its list is journalled as "!name".
class SelectProbe : public View {
public:
    explicit SelectProbe(Item *item) : View(item), item(item) {}
    void update(unsigned long flags) override
    {
        if (flags != CHANGE_SELECT)
            journal.push_back("?" + std::to_string(flags));
        for (Item *i : live) {
            char isPrivate;
            RefArray<Selectable> *list = i->getPrivateSelection(isPrivate);
            bool member = false;
            for (unsigned k = 0; k < list->getSize(); k++)
                member = member || (*list)[k] == i;
            if (member != (i->isSelected() != 0))
                journal.push_back("!" + i->name);
        }
        journal.push_back((item->isSelected() ? "+" : "-") + item->name);
    }
    Item *item;
};

std::string names(RefArray<Selectable> list)
{
    std::string s;
    for (unsigned i = 0; i < list.getSize(); i++)
        s += std::string(i ? " " : "") + static_cast<Item *>((Selectable *)list[i])->name;
    return s;
}

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (auto &w : v)
        s += (s.empty() ? "" : " ") + w;
    return s;
}

class SelectableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        // The items of the case before died, and left their selections.
        ASSERT_EQ(Selectable::getSelection().getSize(), 0u);
        ASSERT_EQ(PrivateItem::ownSelection.getSize(), 0u);
        for (const char *n : {"a1", "a2", "a3"})
            items.emplace_back(new Item(n, "A"));
        items.emplace_back(new Item("b1", "B"));
        items.emplace_back(new PrivateItem("p1"));
        items.emplace_back(new PrivateItem("p2"));
        for (auto &i : items)
            new SelectProbe(i.get());
    }

    Item *find(const std::string &name)
    {
        for (auto &i : items)
            if (i->name == name)
                return i.get();
        return nullptr;
    }

    // Runs clicks such as "a1 +a2": a leading "+" means Control held.
    void click(const char *clicks)
    {
        std::istringstream in(clicks);
        std::string word;
        while (in >> word) {
            journal.clear();
            bool add = word[0] == '+';
            find(add ? word.substr(1) : word)->select(add);
        }
    }

    std::vector<std::unique_ptr<Item>> items;
};

TEST_F(SelectableTest, ClickSequences)
{
    struct Case {
        const char *clicks;
        const char *global;     // the global selection afterwards
        const char *own;        // the private selection afterwards
        const char *cls;        // the current class afterwards
        const char *lastTold;   // notifications of the last click
    } cases[] = {
        // a Control-click on another class than the current one replaces
        // and sets the class (so does the first of a run: no class is
        // current then)
        {"b1 +a1 +a2", "a1 a2", "", "A", "+a2"},
        {"a1 a2", "a2", "", "A", "-a1 +a2"},
        {"a1 a1", "a1", "", "A", "-a1 +a1"},
        {"a1 +a2 +a3", "a1 a2 a3", "", "A", "+a3"},
        {"a1 +a2 +a3 +a2", "a1 a3", "", "A", "-a2"},
        {"a1 +a2 +a3 a2", "a2", "", "A", "-a1 -a2 -a3 +a2"},
        {"a1 +a2 +b1", "b1", "", "B", "-a1 -a2 +b1"},
        // an emptied selection keeps its class
        {"a1 +a1 +a2", "a2", "", "A", "+a2"},
        {"a1 +a1 +b1", "b1", "", "B", "+b1"},
        // a private selection ignores the class and leaves the global one alone
        {"a1 p1 +p2", "a1", "p1 p2", "A", "+p2"},
        {"a1 +p1 +a2", "a1 a2", "p1", "A", "+a2"},
        {"b1 p1 +p2 p1", "b1", "p1", "B", "-p1 -p2 +p1"},
        {"b1 p1 +p2 +p1", "b1", "p2", "B", "-p1"},
    };
    for (auto &c : cases) {
        items.clear();
        SetUp();
        click(c.clicks);
        SCOPED_TRACE(c.clicks);
        EXPECT_EQ(names(Selectable::getSelection()), c.global);
        EXPECT_EQ(names(PrivateItem::ownSelection), c.own);
        EXPECT_STREQ(Selectable::getCurrentClass(), c.cls);
        EXPECT_EQ(joined(journal), c.lastTold);
        std::string members = " " + names(Selectable::getSelection()) + " " + names(PrivateItem::ownSelection) + " ";
        for (auto &i : items) {
            EXPECT_EQ(i->isSelected() != 0, members.find(" " + i->name + " ") != std::string::npos) << i->name;
            EXPECT_EQ(i->getChangedFlag(), 0) << i->name;  // selecting never marks unsaved
        }
    }
}

TEST_F(SelectableTest, DeletedMembersLeaveTheirSelectionUntold)
{
    click("a1 +a2 +a3 p1 +p2");
    journal.clear();
    items.erase(items.begin() + 1);  // a2
    items.erase(items.begin() + 3);  // p1
    EXPECT_EQ(names(Selectable::getSelection()), "a1 a3");
    EXPECT_EQ(names(PrivateItem::ownSelection), "p2");
    EXPECT_EQ(Selectable::getSelection().getSize(), 2u);
    EXPECT_TRUE(journal.empty()) << joined(journal);
}

// A member whose reaction kills an earlier member must not keep the later
// ones from being told.
class Killer : public Item {
public:
    using Item::Item;
    void unselected() override
    {
        Item::unselected();
        delete victim;
        victim = nullptr;
    }
    Item *victim = nullptr;
};

TEST_F(SelectableTest, ReplacingSurvivesAMemberKilledByAnotherOnesReaction)
{
    Item *first = new Item("k1", "A");
    Killer killer("k2", "A");
    new SelectProbe(first);
    new SelectProbe(&killer);
    killer.victim = first;
    first->select(0);
    killer.select(1);
    find("a3")->select(1);
    journal.clear();
    find("b1")->select(1);
    EXPECT_EQ(joined(journal), "-k1 -k2 -a3 +b1");
    EXPECT_EQ(names(Selectable::getSelection()), "b1");
}

// A reaction that deletes the object being selected, or the owner of the
// private selection it joins, stops the selecting: nothing freed is added.
class Group {
public:
    RefArray<Selectable> members;
};

class GroupItem : public Item {
public:
    GroupItem(const char *name, Group *&group) : Item(name, "G"), group(group) {}
    RefArray<Selectable> *getPrivateSelection(char &isPrivate) override
    {
        isPrivate = 1;
        return &group->members;
    }
    void unselected() override
    {
        Item::unselected();
        if (deletesGroup) {
            delete group;
            group = nullptr;
        }
    }
    Group *&group;
    bool deletesGroup = false;
};

TEST_F(SelectableTest, SelectingStopsWhenAReactionDeletesTheObjectOrItsList)
{
    Killer killer("k", "A");
    Item *doomed = new Item("doomed", "A");
    killer.victim = doomed;
    killer.select(0);
    doomed->select(0);  // killer's unselected deletes doomed
    EXPECT_EQ(Selectable::getSelection().getSize(), 0u);
    EXPECT_FALSE(killer.isSelected());

    Group *group = new Group;
    GroupItem first("g1", group), second("g2", group);
    first.deletesGroup = true;
    first.select(0);
    second.select(0);  // first's unselected deletes the list second joins
    EXPECT_EQ(group, nullptr);
    EXPECT_FALSE(second.isSelected());
    EXPECT_FALSE(first.isSelected());
}

}  // namespace
