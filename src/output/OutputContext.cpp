/*
 * Copies a format context once, in the constructor, and answers later reads from that copy. Name
 * and entry queries are forwarded to the private context, while typed reads go directly to its
 * variables map. The methods use formatContext without a null test and rely on the constructor
 * having set it.
 */
#include "output/OutputContext.h"

#include "util/IllegalArgumentException.h"
#include "util/PrintLog.h"

OutputContext::OutputContext(BaseIntrusivePtr<FormatContext> source) {
    // The test has to precede the first use of source. When it throws, no object comes into being,
    // so a finished snapshot has its context.
    if (!source) {
        throw IllegalArgumentException("Kein Kontext fuer die Ausgabe gegeben - Abbruch", __FILE__, __LINE__);
    }
    formatContext = new FormatContext(source->getName(), source->id, nullptr);
    // The entries come in a second step because the new context starts with just the name and id.
    formatContext->addModifyEntries(source.get());
}

OutputContext::~OutputContext() {}

std::ostream& OutputContext::dump(std::ostream& out) const {
    dumpHeader(out, "OutputContext");
    out << "dump of embedded FormatContext: >>";
    // The embedded context writes its own dump between the >> and << marks, so nested output can
    // be told from this object's header.
    formatContext->dump(out);
    out << "<<" << std::endl;
    return out;
}

void OutputContext::getEntryInfoIterator(BasicIterator<entry_info_t>** out) {
    VEMOPRINT_TRACE_ENTER("OutputContext::getEntryInfoIterator");
    formatContext->getEntryInfoIterator(out);
    VEMOPRINT_TRACE_LEAVE("OutputContext::getEntryInfoIterator");
}

bool OutputContext::getEntryInfo(const std::string& name, entry_info_t& out) {
    return formatContext->getEntryInfo(name, out);
}

std::string OutputContext::getName() { return formatContext->getName(); }

bool OutputContext::hasEntry(std::string name) { return formatContext->hasEntry(name); }

// This read skips the context's own methods and asks its variables map; the result and out are
// whatever the map delivers.
bool OutputContext::getStringVariable(const std::string& name, std::string& out) {
    return formatContext->variables->getStringVariable(name, out);
}

bool OutputContext::getStringVariable(const std::string& name, std::string& out, bool& literal) {
    return formatContext->variables->getStringVariable(name, out, literal);
}

// No conversion happens at this level: signed and unsigned entries each have their own read, and
// the caller must choose the one that fits the entry.
bool OutputContext::getIntVariable(const std::string& name, int& out) {
    return formatContext->variables->getIntVariable(name, out);
}

bool OutputContext::getUnsignedVariable(const std::string& name, unsigned int& out) {
    return formatContext->variables->getUnsignedVariable(name, out);
}
