// A bookmark: its text, the element it points to and its parent bookmark
// (null: top level). Neither pointer is owned.
#pragma once

#include <string>

class DruckElement;

struct DruckLesezeichen {
    DruckLesezeichen(const std::string& bookmarkText, const DruckElement* bookmarkElement,
                     const DruckLesezeichen* bookmarkParent)
        : text(bookmarkText), element(bookmarkElement), parent(bookmarkParent) {}

    std::string text;
    const DruckElement* element;
    const DruckLesezeichen* parent;
};
