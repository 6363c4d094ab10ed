#include "formatting/FormatContextAsStringFormatMap.h"

FormatContextAsStringFormatMap::FormatContextAsStringFormatMap(BaseIntrusivePtr<FormatContext> viewed)
    : context(viewed) {}

FormatContextAsStringFormatMap::~FormatContextAsStringFormatMap() {}

bool FormatContextAsStringFormatMap::getStringEntryFor(const std::string& name, std::string& out) {
    if (!context) {
        return false;
    }
    return context->variables->getStringVariable(name, out);
}

bool FormatContextAsStringFormatMap::getValueFor(const std::string& name, std::string& out, bool& literal) {
    literal = false;
    if (!context) {
        return false;
    }
    return context->variables->getStringVariable(name, out, literal);
}

bool FormatContextAsStringFormatMap::hasEntryFor(const std::string& name) {
    std::string scratch;
    return getStringEntryFor(name, scratch);
}
