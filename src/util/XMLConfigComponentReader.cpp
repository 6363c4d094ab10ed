/*
 * Builds component objects from a section of configuration elements and finds them again by output
 * type and client. configureComponents creates one configuration_t per element, has
 * configureComponent fill its component and skip lists, and files it in m_configurations. The
 * look-ups go through createConfigId just as the storing does, so the key format is decided in one
 * place. Until configureComponents has run with a section, the look-ups find nothing.
 */
#include "util/XMLConfigComponentReader.h"

#include "description/xml/XDKomponente.h"
#include "description/xml/XDKonfiguration.h"
#include "description/xml/XDKonfigurationen.h"
#include "description/xml/XDTagNames.h"
#include "util/ObjectFactory.h"
#include "util/SimplyTypedMap.h"
#include "util/XMLConfigComponentConstants.h"

#include <vemo/util/StringUtils.h>

#include <algorithm>

namespace vemo {
namespace print {
namespace util {

XMLConfigComponentReader::XMLConfigComponentReader() {}

XMLConfigComponentReader::~XMLConfigComponentReader() {}

// A null section still clears the map, so the reader ends up with no configurations and the result
// is true all the same.
bool XMLConfigComponentReader::configureComponents(XDKonfigurationen* section, ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("XMLConfigComponentReader::configureComponents");
    m_configurations.clear();
    if (section != nullptr) {
        std::list<XDKonfiguration*> elements =
            section->getChildrenByTagname<XDKonfiguration>(XD_TAG_NAME_konfiguration);
        for (XDKonfiguration* element : elements) {
            configuration_t configuration;
            configuration.name = element->getName();
            if (element->isOutputTypeSetup()) {
                configuration.outputType = element->getOutputType();
            } else {
                // With neither type nor client given, the id becomes "pdf@@swhersteller"; two such
                // elements share it, and the later one stays.
                configuration.outputType = KOMPONENTEN_AUSGABETYP_PDF;
                VEMOPRINT_LOG_WARN(1024,
                                   "Fuer die Komponente mit Namen \"%s\" wurde kein (Ausgabe-) Typ angegeben. Annahme "
                                   "\"%s\" per Default. Seitenbeschreibung muss angepasst werden!",
                                   configuration.name.c_str(), KOMPONENTEN_AUSGABETYP_PDF);
            }
            if (element->isClientsSetup()) {
                configuration.clients = element->getClients();
            } else {
                configuration.clients = KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER;
                VEMOPRINT_LOG_WARN(1024,
                                   "Fuer die Komponente mit Namen \"%s\" wurde kein (Ziel-) Client angegeben. Annahme "
                                   "\"%s\" per Default. Seitenbeschreibung muss angepasst werden!",
                                   configuration.name.c_str(), KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER);
            }
            std::list<XDKomponente*> components = element->getChildrenByTagname<XDKomponente>(XD_TAG_NAME_komponente);
            for (XDKomponente* component : components) {
                // The result is ignored so that a skipped component does not keep its siblings
                // from being read.
                configureComponent(configuration, component, factory);
            }
            // Filed only after its components are done, so an exception from the loop above leaves
            // no half-filled entry in the map. The assignment replaces the component and skip
            // lists of an earlier entry as well; nothing is merged.
            m_configurations[createConfigId(configuration.outputType, configuration.clients)] = configuration;
        }
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigComponentReader::configureComponents");
    return true;
}

// The defaults used while reading are not applied here: "pdf" with an empty client looks for
// "pdf@@", not for "pdf@@swhersteller".
bool XMLConfigComponentReader::containsConfigurationFor(const std::string& outputType, const std::string& client) {
    return m_configurations.find(createConfigId(outputType, client)) != m_configurations.end();
}

std::list<std::string> XMLConfigComponentReader::getConfigurationNames() {
    VEMOPRINT_TRACE_ENTER("XMLConfigComponentReader::getConfigurationNames");
    std::list<std::string> names;
    for (std::map<std::string, configuration_t>::const_iterator it = m_configurations.begin();
         it != m_configurations.end(); ++it) {
        names.push_back(it->second.name);
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigComponentReader::getConfigurationNames");
    return names;
}

void XMLConfigComponentReader::getComponentsOfConfiguration(const std::string& outputType, const std::string& client,
                                                            component_list_t& out) {
    VEMOPRINT_TRACE_ENTER("XMLConfigComponentReader::getComponentsOfConfiguration");
    std::map<std::string, configuration_t>::const_iterator it =
        m_configurations.find(createConfigId(outputType, client));
    if (it != m_configurations.end()) {
        out = it->second.components;
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfigComponentReader::getComponentsOfConfiguration");
}

// Checks the name first, because the log lines and skippedComponents need it; an element without a
// name therefore leaves no trace in configuration. Later skips record the name before returning
// false, which lets namesComponent tell a skipped component from one that was not mentioned. The
// finished component is appended last, so an exception on the way adds nothing to the list.
bool XMLConfigComponentReader::configureComponent(configuration_t& configuration, XDKomponente* element,
                                                  ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("XMLConfigComponentReader::configureComponent");
    if (element == nullptr) {
        return false;
    }
    if (!element->isNameSet()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Komponente *ohne* Namen angegeben - wird ignoriert"));
        return false;
    }
    const std::string name = element->getName();
    if (!element->isClassnameSetup()) {
        VEMOPRINT_LOG_ERROR(1024, "Angabe der Klasse fehlt fuer Komponente %s - wird ignoriert", name.c_str());
        configuration.skippedComponents.push_back(name);
        return false;
    }
    const std::string className = element->getClassname();
    VEMOPRINT_LOG_DEBUG(1024, "Konfiguration der Komponenten %s ...", name.c_str());
    if (factory == nullptr) {
        VEMOPRINT_LOG_FATAL(1024, "Kann die Klasse %s der Komponenten %s nicht finden - wird ignoriert",
                            className.c_str(), name.c_str());
        configuration.skippedComponents.push_back(name);
        return false;
    }
    // Held at once, so that an object of the wrong class is released.
    BaseIntrusivePtr<BaseObject> object(factory->allocateObjectForClassname(className));
    if (object.isNull()) {
        VEMOPRINT_LOG_FATAL(1024, "Kann die Klasse %s der Komponenten %s nicht finden - wird ignoriert",
                            className.c_str(), name.c_str());
        configuration.skippedComponents.push_back(name);
        return false;
    }
    // The count lives in the object, so a second pointer made from the raw one shares it: object
    // makes it 1, component 2, the list entry 3, and after the return only the list's share is
    // left. A failed cast leaves object as the one holder, whose destructor releases the instance.
    BaseIntrusivePtr<XMLConfigComponent> component(dynamic_cast<XMLConfigComponent*>(object.get()));
    if (component.isNull()) {
        VEMOPRINT_LOG_FATAL(1024,
                            "Die Klasse %s der Komponenten %s ist nicht von XMLConfigComponent abgeleitet - wird "
                            "ignoriert",
                            className.c_str(), name.c_str());
        configuration.skippedComponents.push_back(name);
        return false;
    }
    // A named holder is required, since setParameters takes a non-const reference and a temporary
    // would not bind to it.
    BaseIntrusivePtr<SimplyTypedMap> parameters(m_variableInterpreter.getVariables(element, true, false));
    component->setName(name);
    component->setParameters(parameters);
    configuration.components.push_back(component);
    VEMOPRINT_TRACE_LEAVE("XMLConfigComponentReader::configureComponent");
    return true;
}

// Answers true for skipped names too, for which getComponent has nothing to hand out. Made
// components are compared by their current getName, so a later setName on a shared component
// changes the answer, while skipped names stay as read.
bool XMLConfigComponentReader::namesComponent(const std::string& outputType, const std::string& client,
                                              const std::string& name) const {
    std::map<std::string, configuration_t>::const_iterator it =
        m_configurations.find(createConfigId(outputType, client));
    if (it == m_configurations.end()) {
        return false;
    }
    const configuration_t& configuration = it->second;
    for (component_list_t::const_iterator c = configuration.components.begin(); c != configuration.components.end();
         ++c) {
        if (!c->isNull() && (*c)->getName() == name) {
            return true;
        }
    }
    return std::find(configuration.skippedComponents.begin(), configuration.skippedComponents.end(), name) !=
           configuration.skippedComponents.end();
}

// An empty result means that the pair is unknown; an unnamed configuration for "PDF" and "Server"
// gives "pdf@@server".
std::string XMLConfigComponentReader::getConfigurationName(const std::string& outputType,
                                                           const std::string& client) const {
    const std::string id = createConfigId(outputType, client);
    std::map<std::string, configuration_t>::const_iterator it = m_configurations.find(id);
    if (it == m_configurations.end()) {
        return std::string();
    }
    return it->second.name.empty() ? id : it->second.name;
}

// Lower-cases both parts. The separator keeps pairs apart that would otherwise run together: "ab"
// with "c" gives "ab@@c", "a" with "bc" gives "a@@bc".
std::string XMLConfigComponentReader::createConfigId(const std::string& outputType, const std::string& client) const {
    return vemo::util::tolower(outputType) + "@@" + vemo::util::tolower(client);
}

} // namespace util
} // namespace print
} // namespace vemo
