// The "globalevariablen" element: a generic fixation whose variables go into
// the current (during the static stage: the root) context unless the element
// says "lokalevariablen" itself.
//
// Contract: as FormatGenericFixation.
#pragma once

#include "formatting/fixations/FormatGenericFixation.h"

class FormatFixationVariableDeclarations : public FormatGenericFixation {
public:
    explicit FormatFixationVariableDeclarations(std::string& tagname);
    ~FormatFixationVariableDeclarations() override;

    // A new element for the parser; the user datum is not used.
    static XMLConfigObject* allocate(std::string& tagname, void* user);
};
