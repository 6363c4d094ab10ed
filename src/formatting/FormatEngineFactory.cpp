#include "formatting/FormatEngineFactory.h"

#include "data/AbstractDataItemSetFactory.h"
#include "data/DataItemSetId.h"
#include "data/FormatStateService.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "description/PageDescFactory.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDKonfigurationen.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "formatting/FormatAbstractTemplateRenderer.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineDefaults.h"
#include "formatting/attendant/IteratorAttendant.h"
#include "formatting/finder/FormatAbstractFinder.h"
#include "formatting/iterator/FormatAbstractIterator.h"
#include "formatting/templates/FormatTemplateTreeFactory.h"
#include "output/OutputChannel.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/ObjectFactory.h"
#include "util/PrintException.h"
#include "util/PrintLog.h"
#include "util/PrintUtil.h"
#include "util/SimplyTypedMap.h"
#include "util/UnloadablePrintXmlException.h"
#include "util/XMLConfigComponent.h"

#include <vector>

bool PRINTXMLCACHE_ACTIVE = true;
int32_t PRINTXMLCACHE_MAX_LRU_ENTRIES = 20;

namespace vemo {
namespace print {
namespace formatting {

namespace {

const char* const UNLOADABLE = "Seitenbeschreibung konnte nicht geladen werden - Abbruch";
const char* const NO_ROOT = "Kann Wurzelelement aus Seitenbeschreibung nicht entnehmen - Abbruch";

// A setting below 1 is refused by the cache ("size must be > 0").
uint32_t configuredCacheCapacity() {
    return PRINTXMLCACHE_MAX_LRU_ENTRIES > 0 ? static_cast<uint32_t>(PRINTXMLCACHE_MAX_LRU_ENTRIES) : 0u;
}

template <class T>
void lookUpRole(vemo::print::util::XMLConfigComponentReader& reader, const std::string& outputType,
                const std::string& client, const std::string& role, BaseIntrusivePtr<T>& part) {
    if (reader.getComponent<T>(outputType, client, role, part)) {
        VEMOPRINT_LOG_DEBUG(512, "Komponente fuer %s gefunden und eingerichtet", role.c_str());
    }
}

} // namespace

FormatEngineFactory::FormatEngineFactory()
    : m_roleInputIterator("FormatInputIterator"), m_roleFinder("FormatFinder"),
      m_roleOutputChannel("FormatOutputChannel"), m_roleTemplateTreeFactory("FormatTemplateTreeFactory"),
      m_roleTemplateRenderer("FormatTemplateRenderer"), m_roleDataItemSetFactory("FormatDataItemSetFactory"),
      m_roleDataService("FormatDataService"), m_referencedComponentsParameter("benutzeKomponenten"),
      m_cache(configuredCacheCapacity()) {}

FormatEngineFactory::~FormatEngineFactory() {}

std::string FormatEngineFactory::createCacheKey(const std::string& pageDescName, const std::string& outputType,
                                                const std::string& client) {
    std::string key;
    key.reserve(pageDescName.size() + outputType.size() + client.size() + 4);
    key.append(pageDescName).append("@@").append(outputType).append("@@").append(client);
    return key;
}

void FormatEngineFactory::createFormatEngine(BaseIntrusivePtr<FormatEngine>& engine,
                                             BaseIntrusivePtr<DataItemSetId>& dataItemSetId,
                                             BaseIntrusivePtr<PageDescFactory>& source, const std::string& outputType,
                                             const std::string& client) {
    VEMOPRINT_TRACE_ENTER("FormatEngineFactory::createFormatEngine");
    VEMOPRINT_LOGTEXT_INFO(std::string("Seitenbeschreibung wird geladen..."));
    BaseIntrusivePtr<XDParser> parser;
    getParsedPageDesc(dataItemSetId, outputType, client, source, parser);

    VEMOPRINT_LOGTEXT_INFO(std::string("FormatEngine wird erstellt..."));
    engine = new FormatEngine();
    engine->setParser(parser);

    VEMOPRINT_LOGTEXT_INFO(std::string("FormatEngine wird konfiguriert..."));
    std::string overrideText;
    if (source->loadCustomConfiguration(overrideText)) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Konfigurationsueberschreibung gefunden!"));
        BaseIntrusivePtr<XDParser> override;
        parsePageDescription(overrideText, override);
        if (!override.isNull()) {
            VEMOPRINT_LOGTEXT_DEBUG(std::string("Benutze Konfigurationsueberschreibung"));
            configureFormatEngine(engine, parser, outputType, client, override);
        } else {
            VEMOPRINT_LOGTEXT_ERROR(std::string("Konfigurationsueberschreibung konnte nicht geladen werden. Benutze "
                                                "Originalkonfiguration der Seitenbeschreibung"));
            configureFormatEngine(engine, parser, outputType, client, BaseIntrusivePtr<XDParser>());
        }
    } else {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Benutze Originalkonfiguration der Seitenbeschreibung"));
        configureFormatEngine(engine, parser, outputType, client, BaseIntrusivePtr<XDParser>());
    }
    VEMOPRINT_TRACE_LEAVE("FormatEngineFactory::createFormatEngine");
}

void FormatEngineFactory::getParsedPageDesc(BaseIntrusivePtr<DataItemSetId>& dataItemSetId,
                                            const std::string& outputType, const std::string& client,
                                            BaseIntrusivePtr<PageDescFactory>& source,
                                            BaseIntrusivePtr<XDParser>& parser) {
    VEMOPRINT_TRACE_ENTER("FormatEngineFactory::getParsedPageDesc");
    if (dataItemSetId.isNull() || dynamic_cast<DataItemSetIdSteuerfall*>(dataItemSetId.get()) == nullptr) {
        throw IllegalStateException("DataItemSetId ist nicht von einem erwarteten Typ - Abbruch", __FILE__, __LINE__);
    }
    if (source.isNull()) {
        throw UnloadablePrintXmlException(UNLOADABLE, __FILE__, __LINE__);
    }

    if (!PRINTXMLCACHE_ACTIVE || dataItemSetId->toString().empty()) {
        VEMOPRINT_LOGTEXT_DEBUG(
            std::string("Seitenbeschreibungscache ist deaktiviert. Seitenbeschreibung wird eingelesen..."));
        loadAndParse(source, parser);
    } else {
        const std::string key = createCacheKey(source->getPageDescName(), outputType, client);
        if (m_cache.get(key, parser) && !parser.isNull()) {
            VEMOPRINT_LOG_DEBUG(1024, "Seitenbeschreibung wurde mit Schluessel >%s< im Cache gefunden!", key.c_str());
        } else {
            VEMOPRINT_LOG_DEBUG(1024,
                                "Seitenbeschreibung mit Schluessel >%s< nicht im Cache gefunden. "
                                "Seitenbeschreibung wird eingelesen...",
                                key.c_str());
            loadAndParse(source, parser);
            m_cache.put(key, parser);
        }
    }
    VEMOPRINT_TRACE_LEAVE("FormatEngineFactory::getParsedPageDesc");
}

void FormatEngineFactory::loadAndParse(BaseIntrusivePtr<PageDescFactory>& source, BaseIntrusivePtr<XDParser>& parser) {
    std::string xml;
    BaseIntrusivePtr<XDParser> parsed;
    if (!source->loadPageDesc(xml) || !parsePageDescription(xml, parsed) || parsed.isNull()) {
        throw UnloadablePrintXmlException(UNLOADABLE, __FILE__, __LINE__);
    }
    parser = parsed;
}

bool FormatEngineFactory::parsePageDescription(const std::string& xml, BaseIntrusivePtr<XDParser>& parser) {
    VEMOPRINT_TRACE_ENTER("FormatEngineFactory::parsePageDescription");
    parser = new XDParser();
    try {
        parser->parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
    } catch (const PrintException& e) {
        VEMOPRINT_LOG_FATAL(512, "Exception beim Parsen der Seitenbescheibung erhalten: %s", e.what());
        parser.reset();
        return false;
    }
    VEMOPRINT_TRACE_LEAVE("FormatEngineFactory::parsePageDescription");
    return true;
}

bool FormatEngineFactory::extractReferencedComponentNames(XMLConfigComponent* component,
                                                          std::list<std::string>& names) {
    if (component == nullptr) {
        return false;
    }
    BaseIntrusivePtr<SimplyTypedMap> parameters;
    component->getParameters(parameters);
    std::string value;
    if (parameters.isNull() || !parameters->getStringVariable(m_referencedComponentsParameter, value)) {
        return false;
    }
    if (value.find(',') != std::string::npos) {
        // Empty pieces are kept: each is a name that no component has.
        std::vector<std::string> pieces;
        PrintUtil_splitStringX(value, ",", pieces);
        names.insert(names.end(), pieces.begin(), pieces.end());
    } else {
        names.push_back(value);
    }
    return true;
}

void FormatEngineFactory::configureFormatEngine(BaseIntrusivePtr<FormatEngine>& engine,
                                                BaseIntrusivePtr<XDParser>& pageDescription,
                                                const std::string& outputType, const std::string& client,
                                                BaseIntrusivePtr<XDParser> override) {
    VEMOPRINT_TRACE_ENTER("FormatEngineFactory::configureFormatEngine");
    if (engine.isNull()) {
        throw IllegalArgumentException("Keine FormatEngine zum Konfigurieren gegeben - Abbruch", __FILE__, __LINE__);
    }
    XDConfig* root = pageDescription.isNull() ? nullptr : pageDescription->getConfigurationRoot();
    if (root == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(NO_ROOT));
        return;
    }
    XDConfig* configurationRoot = root;
    if (!override.isNull() && override.get() != pageDescription.get()) {
        configurationRoot = override->getConfigurationRoot();
        if (configurationRoot == nullptr) {
            VEMOPRINT_LOGTEXT_ERROR(std::string(NO_ROOT));
            return;
        }
    }

    FormatEngineDefaults::parts_t parts;
    std::list<XDKonfigurationen*> sections =
        configurationRoot->getChildrenByTagname<XDKonfigurationen>(XD_TAG_NAME_konfigurationen);
    if (sections.empty()) {
        VEMOPRINT_LOGTEXT_INFO(std::string(
            "Keine Komponentenkonfiguration in Seitenbeschreibung vorhanden - benutze Standardeinstellungen"));
    } else {
        if (objectFactory == nullptr) {
            throw IllegalStateException("Keine ObjectFactory vorhanden - Abbruch", __FILE__, __LINE__);
        }
        // The reader drops what earlier page descriptions configured.
        m_componentReader.configureComponents(sections.front(), objectFactory);
        if (!m_componentReader.containsConfigurationFor(outputType, client)) {
            VEMOPRINT_LOG_FATAL(2048,
                                "Keine Komponentenkonfiguration in Seitenbeschreibung fuer Ausgabetyp=\"%s\" und "
                                "Klient=\"%s\" vorhanden - Abbruch",
                                outputType.c_str(), client.c_str());
            return;
        }
        lookUpRole(m_componentReader, outputType, client, m_roleInputIterator, parts.inputIterator);
        lookUpRole(m_componentReader, outputType, client, m_roleFinder, parts.finder);
        lookUpRole(m_componentReader, outputType, client, m_roleOutputChannel, parts.outputChannel);
        if (parts.outputChannel.isNull() && m_componentReader.namesComponent(outputType, client, m_roleOutputChannel)) {
            // A configured channel that cannot be made is no reason for the default.
            VEMOPRINT_LOG_FATAL(1024, "Ausgabekanal %s der Konfiguration %s kann nicht erstellt werden - Abbruch",
                                m_roleOutputChannel.c_str(),
                                m_componentReader.createConfigId(outputType, client).c_str());
            parts.outputChannelRefused = true;
        }
        lookUpRole(m_componentReader, outputType, client, m_roleTemplateTreeFactory, parts.templateTreeFactory);
        lookUpRole(m_componentReader, outputType, client, m_roleTemplateRenderer, parts.renderer);
        if (!parts.renderer.isNull()) {
            std::list<std::string> names;
            extractReferencedComponentNames(parts.renderer.get(), names);
            for (std::list<std::string>::const_iterator it = names.begin(); it != names.end(); ++it) {
                BaseIntrusivePtr<IteratorAttendant> attendant;
                if (m_componentReader.getComponent<IteratorAttendant>(outputType, client, *it, attendant)) {
                    parts.renderer->addIteratorAttendant(attendant);
                    VEMOPRINT_LOG_DEBUG(512, "Referenzierte Komponente %s wurde initialisiert und zugewiesen",
                                        it->c_str());
                } else {
                    VEMOPRINT_LOG_ERROR(512, "Referenzierte Komponente %s konnte nicht geladen werden!", it->c_str());
                }
            }
        }
        engine->setConfigurationName(m_componentReader.getConfigurationName(outputType, client));
        lookUpRole(m_componentReader, outputType, client, m_roleDataItemSetFactory, parts.dataItemSetFactory);
        lookUpRole(m_componentReader, outputType, client, m_roleDataService, parts.dataService);
    }

    FormatEngineDefaults::fillEmptyRoles(parts, outputType);

    engine->setInputIterator(parts.inputIterator);
    VEMOPRINT_LOGTEXT_INFO(std::string("Initialisierung des FormatFinders..."));
    if (!parts.finder.isNull()) {
        parts.finder->init(root);
    }
    engine->setFormatFinder(parts.finder);
    engine->setOutputChannel(parts.outputChannel);
    engine->setTemplateTreeFactory(parts.templateTreeFactory);
    engine->setTemplateRenderer(parts.renderer);
    engine->setDataItemSetFactory(parts.dataItemSetFactory);
    if (!parts.dataService.isNull()) {
        engine->addFormatStateService(parts.dataService);
    }
    VEMOPRINT_TRACE_LEAVE("FormatEngineFactory::configureFormatEngine");
}

} // namespace formatting
} // namespace print
} // namespace vemo
