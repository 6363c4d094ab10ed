// Reads the component section ("konfigurationen") of a page description:
// one configuration per "konfiguration" (output type "typ", client
// "klienten"), each holding the components of its "komponente" children,
// created by class name through an ObjectFactory and given their name and
// parameters ("variable" children and the element's attributes).
//
// Contract:
// - configureComponents first drops every configuration read before, then
//   stores each configuration under createConfigId(typ, klienten); a later
//   one with the same id replaces an earlier one. Ids are lower case:
//   output type and client match without regard to case. An unknown class name
//   throws the factory's IllegalArgumentException; the configurations stored
//   before in that call stay.
// - Components are shared (BaseIntrusivePtr) with whoever takes them; an
//   allocated object that is no XMLConfigComponent is released at once.
// - getComponent<T> hands out the first component of that name when it is a
//   T. Component names are compared exactly.
// - A named "komponente" that is skipped (no class name, no such object, no
//   component) is recorded by name in its configuration (namesComponent).
// - Used by one thread at a time.
#pragma once

#include "description/xml/interpreter/XDVariableInterpreter.h"
#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"
#include "util/PrintLog.h"
#include "util/XMLConfigComponent.h"

#include <list>
#include <map>
#include <string>

class ObjectFactory;
class XDKomponente;
class XDKonfigurationen;

namespace vemo {
namespace print {
namespace util {

class XMLConfigComponentReader : public BaseObject {
public:
    typedef std::list<BaseIntrusivePtr<XMLConfigComponent>> component_list_t;

    struct configuration_t {
        std::string name;
        std::string outputType;
        std::string clients;
        component_list_t components;
        // Names of the "komponente" elements that were skipped, in document order.
        std::list<std::string> skippedComponents;
    };

    XMLConfigComponentReader();
    ~XMLConfigComponentReader() override;

    // Replaces all configurations by those of section; returns true.
    virtual bool configureComponents(XDKonfigurationen* section, ObjectFactory* factory);
    virtual bool containsConfigurationFor(const std::string& outputType, const std::string& client);
    // The names of the stored configurations, in ascending order of their ids.
    virtual std::list<std::string> getConfigurationNames();
    // out becomes a copy of the configuration's components; untouched when there is none.
    virtual void getComponentsOfConfiguration(const std::string& outputType, const std::string& client,
                                              component_list_t& out);
    // Creates one component and appends it; false when the element is skipped.
    virtual bool configureComponent(configuration_t& configuration, XDKomponente* element, ObjectFactory* factory);
    // Whether the configuration holds a "komponente" of that name, made or skipped.
    bool namesComponent(const std::string& outputType, const std::string& client, const std::string& name) const;

    // The "name" of the configuration for the pair; its id when it has none;
    // empty when there is no such configuration.
    std::string getConfigurationName(const std::string& outputType, const std::string& client) const;

    // outputType + "@@" + client, unchanged.
    std::string createConfigId(const std::string& outputType, const std::string& client) const;

    template <class T>
    bool getComponent(const std::string& outputType, const std::string& client, const std::string& componentName,
                      BaseIntrusivePtr<T>& out);

private:
    XMLConfigComponentReader(const XMLConfigComponentReader&) = delete;
    XMLConfigComponentReader& operator=(const XMLConfigComponentReader&) = delete;

    std::map<std::string, configuration_t> m_configurations;
    XDVariableInterpreter m_variableInterpreter;
};

template <class T>
bool XMLConfigComponentReader::getComponent(const std::string& outputType, const std::string& client,
                                            const std::string& componentName, BaseIntrusivePtr<T>& out) {
    VEMOPRINT_TRACE_ENTER("XMLConfigComponentReader::getComponent");
    component_list_t components;
    getComponentsOfConfiguration(outputType, client, components);
    bool result = false;
    for (component_list_t::iterator it = components.begin(); it != components.end(); ++it) {
        if (it->isNull() || (*it)->getName() != componentName) {
            continue;
        }
        T* component = dynamic_cast<T*>(it->get());
        if (component != nullptr) {
            out = component;
            result = true;
        } else {
            out.reset();
            VEMOPRINT_LOG_ERROR(1024,
                                "Die Komponente %s der Konfiguration %s ist nicht vom erwarteten Typ - wird ignoriert",
                                componentName.c_str(), createConfigId(outputType, client).c_str());
        }
        break;
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigComponentReader::getComponent");
    return result;
}

} // namespace util
} // namespace print
} // namespace vemo
