#include "formatting/fixations/FormatFixationVariableDeclarations.h"

FormatFixationVariableDeclarations::FormatFixationVariableDeclarations(std::string& tagname)
    : FormatGenericFixation(tagname) {
    // Before the parser binds the attributes, so an explicit attribute decides.
    lokalevariablen = false;
}

FormatFixationVariableDeclarations::~FormatFixationVariableDeclarations() {}

XMLConfigObject* FormatFixationVariableDeclarations::allocate(std::string& tagname, void*) {
    return new FormatFixationVariableDeclarations(tagname);
}
