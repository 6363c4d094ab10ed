/*
 * Binds the vorlageref attribute to a string and a presence flag; the string serves as the format
 * id.
 */
#include "formatting/fixations/FormatFixation.h"

#include "description/xml/XDTagNames.h"

FormatFixation::FormatFixation(std::string& tagname) : XDBase(tagname), vorlageRefSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_vorlageref, PARAMETER_TYPE_STRING, &vorlageRef, &vorlageRefSet);
}

FormatFixation::~FormatFixation() {}

std::string FormatFixation::getFormatId() { return vorlageRef; }
