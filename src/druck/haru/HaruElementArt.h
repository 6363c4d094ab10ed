// The kind of a print element as log lines name it ("Typ: TEXT, ID: 3"),
// never its text.
//
// Contract: HaruElementArt_name answers the first line of the element's
// dump, cut before a text's content; a kind the atom line does not know is
// named by the line after it. The dump is read no further than that: a
// container's children are not copied.
#pragma once

#include <string>

class DruckElement;

std::string HaruElementArt_name(const DruckElement& element);
