/*
 * Turns a parsed tree into text by a depth-first walk that writes one line for an element and then
 * descends into its children. A line joins the identity of the element, the members found by
 * probing its C++ type, and its raw parameters. The result is compared as plain text, so the order
 * of the probes, the spacing and the markers are part of the format, and changing them changes the
 * expected dumps.
 */
#include "TreeDump.h"

#include "description/xml/XDAbstractVariable.h"
#include "description/xml/XDBase.h"
#include "description/xml/XDBasePlaceable.h"
#include "description/xml/XDBedingung.h"
#include "description/xml/XDBeobachter.h"
#include "description/xml/XDContentVariable.h"
#include "description/xml/XDFeldmenge.h"
#include "description/xml/XDFormatVorlagen.h"
#include "description/xml/XDFormatable.h"
#include "description/xml/XDIndex.h"
#include "description/xml/XDIndexierterBlock.h"
#include "description/xml/XDKomponente.h"
#include "description/xml/XDKonfiguration.h"
#include "description/xml/XDRegisterTagClass.h"
#include "description/xml/XDTextvariable.h"
#include "description/xml/XDVariable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <sstream>
#include <typeinfo>

using vemo::print::description::xml::XDIndexierterBlock;

namespace desctest {

namespace {

// Line ends are written as \n so that every element stays on one line.
std::string escaped(const std::string& value) {
    std::string out;
    for (char c : value) {
        // Just the line feed is rewritten; carriage returns, quotes and non-ASCII bytes go out
        // unchanged.
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out;
}

// A member that is set but empty prints as name="", one that was not set as name=(-). The value of
// an unset member is dropped.
std::string text(const std::string& name, const std::string& value, bool set) {
    return set ? " " + name + "=\"" + escaped(value) + "\"" : " " + name + "=(-)";
}

// Unlike text(), this keeps the value of an unset member and appends the marker, as in xpos=0(-),
// so a changed default shows up in the dump too.
std::string number(const std::string& name, int value, bool set) {
    std::ostringstream out;
    out << " " << name << "=" << value << (set ? "" : "(-)");
    return out.str();
}

// The checks are independent and not an else-if chain, because one element can match several of
// them: a class derived from XDBase and XDBasePlaceable prints its name and its position.
// dynamic_cast also reaches such a sibling base, and a failed cast adds nothing. A new element
// type needs a check here before its bound members appear.
std::string boundMembers(XMLConfigObject* e) {
    std::string out;
    if (XDBase* b = dynamic_cast<XDBase*>(e)) {
        out += text("name", b->getName(), b->isNameSet());
    }
    if (XDFormatable* f = dynamic_cast<XDFormatable*>(e)) {
        out += text("vorlageRef", f->getFormat(), f->isFormatSet());
    }
    if (XDBasePlaceable* p = dynamic_cast<XDBasePlaceable*>(e)) {
        out += number("xpos", p->getXpos(), p->isXposSet()) + number("ypos", p->getYpos(), p->isYposSet()) +
               number("breite", p->getBreite(), p->isBreiteSet()) + number("hoehe", p->getHoehe(), p->isHoeheSet());
    }
    if (XDFormatVorlagen* v = dynamic_cast<XDFormatVorlagen*>(e)) {
        out += text("typ", v->getType(), v->isTypeSetup());
    }
    if (XDBedingung* b = dynamic_cast<XDBedingung*>(e)) {
        out += text("auswerten", b->getAuswerten(), b->isAuswertenSet());
    }
    if (XDBeobachter* b = dynamic_cast<XDBeobachter*>(e)) {
        out += text("klasse", b->getClassName(), b->isClassNameSet());
    }
    if (XDIndex* i = dynamic_cast<XDIndex*>(e)) {
        out += number("wert", i->getWert(), i->isWertSet());
    }
    if (XDKonfiguration* k = dynamic_cast<XDKonfiguration*>(e)) {
        out += text("typ", k->getOutputType(), k->isOutputTypeSetup()) +
               text("klienten", k->getClients(), k->isClientsSetup());
    }
    if (XDKomponente* k = dynamic_cast<XDKomponente*>(e)) {
        out += text("klassenname", k->getClassname(), k->isClassnameSetup());
    }
    if (XDAbstractVariable* v = dynamic_cast<XDAbstractVariable*>(e)) {
        out += text("varname", v->getVarname(), v->isVarnameSet());
    }
    if (XDVariable* v = dynamic_cast<XDVariable*>(e)) {
        out += text("varstringwert", v->getVarstringwert(), v->isVarstringwertSet()) +
               (v->isSubstitute() ? " substitute=true" : " substitute=false");
    }
    if (XDTextvariable* t = dynamic_cast<XDTextvariable*>(e)) {
        // The text is passed as set so that it is printed in either case; the word after it
        // carries the actual state.
        out += text("text", t->getTextVar(), true) + (t->isTextVarSetUp() ? " definiert" : " undefiniert");
    }
    if (XDContentVariable* c = dynamic_cast<XDContentVariable*>(e)) {
        out += text("text", c->getTextVar(), true) + (c->isTextVarSetUp() ? " definiert" : " undefiniert");
    }
    if (XDFeldmenge* m = dynamic_cast<XDFeldmenge*>(e)) {
        // Prints the raw attribute text and the list derived from it side by side, so an error in
        // the splitting is visible. Two ids give liste=["a","b"], none gives liste=[].
        out += text("ids", m->getIdsText(), m->isIdsSet()) + " liste=[";
        std::vector<std::string> ids = m->getIds();
        for (size_t i = 0; i < ids.size(); ++i) {
            out += (i == 0 ? "\"" : ",\"") + ids[i] + "\"";
        }
        out += "]";
    }
    if (XDIndexierterBlock* b = dynamic_cast<XDIndexierterBlock*>(e)) {
        // The wrapped id has no "set" flag of its own, so it is printed without a marker.
        out += number("wrapped", static_cast<int>(b->getWrappedTagId()), true) +
               text("indexgroesse", b->getIndexSize(), b->isIndexSizeSet()) +
               text("beginaufruf", b->getBeginCall(), b->isBeginCallSet()) +
               text("endeaufruf", b->getEndCall(), b->isEndCallSet()) +
               text("update", b->getUpdateStrategyClass(), b->isUpdateStrategyClassSet()) +
               text("select", b->getSelectStrategyClass(), b->isSelectStrategyClassSet());
    }
    if (XDRegisterTagClass* r = dynamic_cast<XDRegisterTagClass*>(e)) {
        out += text("klassenname", r->getClassName(), r->isClassNameSet()) +
               text("elementname", r->getElementName(), r->isElementNameSet()) +
               number("__tagid", r->getRegisteredTagId(), r->isRegisteredTagIdSet());
    }
    return out;
}

// Requires a non-null element. The indentation is two spaces per level, so a child of the root
// starts at column two.
void dumpElement(std::ostringstream& out, XMLConfigObject* e, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << e->getTagname() << " #" << e->getTagId() << " "
        << classNameOf(e);
    if (!e->getId().empty()) {
        out << " ID=" << e->getId();
    }
    XMLConfigObject::xmlconfig_object_list_t refs = e->getReferences();
    if (!refs.empty()) {
        out << " refs=[";
        for (XMLConfigObject::xmlconfig_object_list_t::iterator r = refs.begin(); r != refs.end(); ++r) {
            // References are written as ids and not followed. A shared target is therefore not
            // dumped again at each reference, and references that form a circle cannot make the
            // walk endless.
            out << (r == refs.begin() ? "" : ",") << (*r)->getId();
        }
        out << "]";
    }
    out << " |" << boundMembers(e) << " | params{";
    // The raw parameters follow the bound members, so an attribute that is bound to no member, or
    // whose bound value differs, can still be seen.
    const XMLConfigObject::parameter_map_t& params = e->getParameters();
    for (XMLConfigObject::parameter_map_t::const_iterator p = params.begin(); p != params.end(); ++p) {
        out << (p == params.begin() ? "" : " ") << p->first << "=\"" << escaped(p->second) << "\"";
    }
    out << "}\n";
    for (const XMLConfigObject::xmlconfig_object_ptr_t& child : e->getChildren()) {
        dumpElement(out, child.get(), depth + 1);
    }
}

} // namespace

std::string classNameOf(XMLConfigObject* element) {
    int status = 0;
    // typeid on the dereferenced pointer gives the dynamic type. __cxa_demangle returns a
    // malloc'ed buffer that the caller must free; if it fails, the mangled name is used and free
    // receives null, which is allowed.
    char* demangled = abi::__cxa_demangle(typeid(*element).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : typeid(*element).name();
    std::free(demangled);
    // Cuts after the last "::", so vemo::print::description::xml::XDIndexierterBlock becomes
    // XDIndexierterBlock. A name without a namespace stays whole.
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string dumpTree(XMLConfigObject* root) {
    std::ostringstream out;
    // A null root gives an empty string, which keeps the dereferences in dumpElement valid.
    if (root != nullptr) {
        dumpElement(out, root, 0);
    }
    return out.str();
}

} // namespace desctest
