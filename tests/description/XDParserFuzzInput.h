// Feeds arbitrary bytes through the page-description parser and walks the
// tree it gives (variable interpreter, component reader); shared by the fuzz
// target and the replay test.
#pragma once

#include "description/xml/XDBase.h"
#include "description/xml/XDBasePlaceable.h"
#include "description/xml/XDFeldmenge.h"
#include "description/xml/XDKonfigurationen.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/interpreter/XDVariableInterpreter.h"
#include "util/BaseIntrusivePtr.h"
#include "util/ObjectAllocator.h"
#include "util/ObjectFactory.h"
#include "util/PrintException.h"
#include "util/SimplyTypedMap.h"
#include "util/XMLConfigComponent.h"
#include "util/XMLConfigComponentReader.h"

#include <string>
#include <vector>

namespace fuzzinput {

class FuzzElement : public XDBase, public XDBasePlaceable {
public:
    // XDBase comes first in the base list and is therefore constructed before XDBasePlaceable
    // receives this, so both bases refer to one and the same object.
    FuzzElement() : XDBase("FuzzElement"), XDBasePlaceable(this) {}
};

class FuzzComponent : public XMLConfigComponent {};

class FuzzObject : public BaseObject {};

template <class T>
class FuzzAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new T(); }
};

// Lets a seed reach the case where a class is registered but its allocator yields no object.
class NullAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return nullptr; }
};

// Installs a global objectFactory with the classes the seeds name
// ("FuzzElement", "FuzzComponent", "FuzzObject", "FuzzNull"); restores the
// previous one when it ends.
class FuzzObjectFactoryScope {
public:
    // The old pointer is saved in the initializer, before the body overwrites the global. Nested
    // scopes must end in reverse order, or a stale factory comes back.
    FuzzObjectFactoryScope() : m_previous(objectFactory) {
        // Each key below is this prefix followed by the class name, so "FuzzElement" is registered
        // as "AllocatorFuzzElement".
        objectFactory = new ObjectFactory("Allocator");
        objectFactory->registerAllocator("AllocatorFuzzElement", new FuzzAllocator<FuzzElement>());
        objectFactory->registerAllocator("AllocatorFuzzComponent", new FuzzAllocator<FuzzComponent>());
        objectFactory->registerAllocator("AllocatorFuzzObject", new FuzzAllocator<FuzzObject>());
        objectFactory->registerAllocator("AllocatorFuzzNull", new NullAllocator());
    }
    ~FuzzObjectFactoryScope() {
        // Deleted before the global is reset, since afterwards nothing would point to this factory
        // any more.
        delete objectFactory;
        objectFactory = m_previous;
    }
    // A copy would delete the same factory a second time.
    FuzzObjectFactoryScope(const FuzzObjectFactoryScope&) = delete;
    FuzzObjectFactoryScope& operator=(const FuzzObjectFactoryScope&) = delete;

private:
    ObjectFactory* m_previous;
};

// Walks with an explicit stack instead of recursion, so the nesting of the input costs no call
// depth. The root must not be null, and the tree must outlive the call because the stack holds raw
// pointers.
inline void exercise(XMLConfigObject* root) {
    XDVariableInterpreter interpreter;
    vemo::print::util::XMLConfigComponentReader reader;
    std::vector<XMLConfigObject*> pending(1, root);
    while (!pending.empty()) {
        XMLConfigObject* element = pending.back();
        pending.pop_back();
        if (XDBase* base = dynamic_cast<XDBase*>(element)) {
            // getVariables hands over a new map with reference count zero; the pointer takes it
            // over and frees it at the end of the block.
            BaseIntrusivePtr<SimplyTypedMap> variables(interpreter.getVariables(base, true, false));
            XDVariableInterpreter::indexed_variables_t indexed;
            interpreter.getIndexedVariables(base, indexed, true);
        }
        if (XDFeldmenge* set = dynamic_cast<XDFeldmenge*>(element)) {
            set->getIds();
        }
        if (XDKonfigurationen* section = dynamic_cast<XDKonfigurationen*>(element)) {
            try {
                // One reader serves all sections of the tree, so a later section meets the state
                // an earlier one left. A PrintException ends this section only, and the walk goes
                // on.
                reader.configureComponents(section, objectFactory);
            } catch (const PrintException&) {
            }
        }
        for (const XMLConfigObject::xmlconfig_object_ptr_t& child : element->getChildren()) {
            // Children are taken from the back, so the last child is visited first.
            pending.push_back(child.get());
        }
    }
}

// True when the bytes gave a tree, false when the parser refused them with a
// PrintException; anything else leaves.
inline bool feedPageDescriptionBytes(const std::string& xml) {
    // A new parser for each input keeps a result from depending on the inputs before it.
    XDParser parser;
    try {
        parser.parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
    } catch (const PrintException&) {
        return false;
    }
    if (!parser.getRoot()) {
        return false;
    }
    exercise(parser.getRoot().get());
    return true;
}

} // namespace fuzzinput
