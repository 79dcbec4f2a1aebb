#pragma once

// Where the features point at an item: the tree's selection and the New box beside it.
class ItemCursor {
public:
    virtual ~ItemCursor() = default;
    // The node the tree has selected, -1 for none.
    virtual int selectedNode() const = 0;
    // Selects a node, bringing it into view even where a filter or a collapsed group hid it.
    virtual void selectNode(int node) = 0;
    // The New box takes the keyboard with its text selected, ready to be typed over.
    virtual void editSelected() = 0;
    // Texts changed outside the New box (an import, a translation): the panel and the tree
    // show them now.
    virtual void showChangedTexts() = 0;
};
