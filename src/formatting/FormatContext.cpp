#include "formatting/FormatContext.h"

#include "util/PrintLog.h"

FormatContext::FormatContext(std::string contextName, unsigned int contextId, FormatContext* parent)
    : name(std::move(contextName)), variables(new SimplyTypedMap()), parentContext(parent), id(contextId) {}

FormatContext::~FormatContext() {}

std::ostream& FormatContext::dump(std::ostream& out) const {
    dumpHeader(out, "FormatContext");
    out << "Context name: >>" << name << "Context-ID: " << id << ", dump of entries:>>";
    if (variables) {
        variables->dump(out);
    }
    out << "<<" << std::endl;
    return out;
}

void FormatContext::addModifyEntries(SimplyTypedMap* map) {
    if (map == nullptr) {
        return;
    }
    if (map == variables.get()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Aufruf dieser Methode eigener, interner Variablen-Map ist ungueltig!"));
        return;
    }
    variables->addModifyEntries(map);
}

void FormatContext::addModifyEntries(FormatContext* other) {
    if (other == nullptr) {
        return;
    }
    if (other == this) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(
            "Rekursiver Aufruf: der Kontext kann nicht \"in sich selbst kopiert werden\" Aufruf wird ignoriert!"));
        return;
    }
    variables->addModifyEntries(other->variables.get());
}

void FormatContext::getEntryInfoIterator(BasicIterator<entry_info_t>** out) {
    VEMOPRINT_TRACE_ENTER("FormatContext::getEntryInfoIterator");
    variables->getEntryInfoIterator(out);
    VEMOPRINT_TRACE_LEAVE("FormatContext::getEntryInfoIterator");
}

bool FormatContext::getEntryInfo(const std::string& entryName, entry_info_t& out) {
    VEMOPRINT_TRACE_ENTER("FormatContext::getEntryInfo");
    return variables->getEntryInfo(entryName, out);
}

std::string FormatContext::getName() { return name; }

FormatContext* FormatContext::getParentContext() { return parentContext; }

bool FormatContext::hasEntry(std::string entryName) { return variables->hasEntry(entryName); }
