// libFuzzer target: arbitrary bytes as a page description. Parsed documents
// are also run through the variable interpreter and the component reader.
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

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class FuzzElement : public XDBase, public XDBasePlaceable {
public:
    FuzzElement() : XDBase("FuzzElement"), XDBasePlaceable(this) {}
};

class FuzzComponent : public XMLConfigComponent {};

class FuzzObject : public BaseObject {};

template <class T>
class FuzzAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new T(); }
};

class NullAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return nullptr; }
};

void exercise(XMLConfigObject* root) {
    XDVariableInterpreter interpreter;
    vemo::print::util::XMLConfigComponentReader reader;
    std::vector<XMLConfigObject*> pending(1, root);
    while (!pending.empty()) {
        XMLConfigObject* element = pending.back();
        pending.pop_back();
        if (XDBase* base = dynamic_cast<XDBase*>(element)) {
            BaseIntrusivePtr<SimplyTypedMap> variables(interpreter.getVariables(base, true, false));
            XDVariableInterpreter::indexed_variables_t indexed;
            interpreter.getIndexedVariables(base, indexed, true);
        }
        if (XDFeldmenge* set = dynamic_cast<XDFeldmenge*>(element)) {
            set->getIds();
        }
        if (XDKonfigurationen* section = dynamic_cast<XDKonfigurationen*>(element)) {
            try {
                reader.configureComponents(section, objectFactory);
            } catch (const PrintException&) {
            }
        }
        for (const XMLConfigObject::xmlconfig_object_ptr_t& child : element->getChildren()) {
            pending.push_back(child.get());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Kept initialised, so that each parse does not set the platform up anew.
    xercesc::XMLPlatformUtils::Initialize();
    objectFactory = new ObjectFactory("Allocator");
    objectFactory->registerAllocator("AllocatorFuzzElement", new FuzzAllocator<FuzzElement>());
    objectFactory->registerAllocator("AllocatorFuzzComponent", new FuzzAllocator<FuzzComponent>());
    objectFactory->registerAllocator("AllocatorFuzzObject", new FuzzAllocator<FuzzObject>());
    objectFactory->registerAllocator("AllocatorFuzzNull", new NullAllocator());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    XDParser parser;
    try {
        parser.parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
    } catch (const PrintException&) {
        return 0;
    }
    if (parser.getRoot()) {
        exercise(parser.getRoot().get());
    }
    return 0;
}
