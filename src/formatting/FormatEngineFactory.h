// Turns one artefact request into a configured FormatEngine: obtains the
// parsed page description (from an LRU cache kept across requests, or loaded
// through the request's source and parsed), creates the engine and equips it
// with its seven parts for the output type and client.
//
// Contract:
// - One factory per print API; construction reads PRINTXMLCACHE_MAX_LRU_ENTRIES
//   once (a value below 1 throws PrintException "size must be > 0").
//   PRINTXMLCACHE_ACTIVE is read at every lookup.
// - createFormatEngine needs a DataItemSetIdSteuerfall (else
//   IllegalStateException) and a source (else UnloadablePrintXmlException,
//   as when loading or parsing fails); nothing is cached then and the engine
//   pointer keeps what it held. On return it holds a new engine; exceptions of
//   the configuring leave it holding the partly configured engine.
// - Cached parsers are shared with every engine made from them; an override
//   document's parser belongs to one call. A configuration source without
//   "konfigurationen" gets the built-in defaults for every role; one with it
//   but without a configuration for the pair (compared without regard to
//   case) leaves the engine without any part. Roles left open by a found
//   configuration get the defaults; a configuration read for one
//   configuring never serves a later one.
// - Not thread-safe: one request at a time.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"
#include "util/Export.h"
#include "util/XMLConfigComponentReader.h"
#include "util/cache/LRUCache.h"

#include <cstdint>
#include <list>
#include <string>

class DataItemSetId;
class FormatEngine;
class PageDescFactory;
class XDParser;
class XMLConfigComponent;

// Whether parsed page descriptions are cached (default true).
extern VEMOPRINT_API bool PRINTXMLCACHE_ACTIVE;
// Capacity of the page-description cache (default 20), read when the factory is built.
extern VEMOPRINT_API int32_t PRINTXMLCACHE_MAX_LRU_ENTRIES;

namespace vemo {
namespace print {
namespace formatting {

class FormatEngineFactory : public BaseObject {
public:
    typedef vemo::print::util::cache::LRUCache<std::string, BaseIntrusivePtr<XDParser> > cache_t;

    FormatEngineFactory();
    ~FormatEngineFactory() override;
    FormatEngineFactory(const FormatEngineFactory&) = delete;
    FormatEngineFactory& operator=(const FormatEngineFactory&) = delete;

    virtual void createFormatEngine(BaseIntrusivePtr<FormatEngine>& engine, BaseIntrusivePtr<DataItemSetId>& dataItemSetId,
                                    BaseIntrusivePtr<PageDescFactory>& source, const std::string& outputType,
                                    const std::string& client);
    virtual void configureFormatEngine(BaseIntrusivePtr<FormatEngine>& engine,
                                       BaseIntrusivePtr<XDParser>& pageDescription, const std::string& outputType,
                                       const std::string& client, BaseIntrusivePtr<XDParser> override);
    virtual void getParsedPageDesc(BaseIntrusivePtr<DataItemSetId>& dataItemSetId, const std::string& outputType,
                                   const std::string& client, BaseIntrusivePtr<PageDescFactory>& source,
                                   BaseIntrusivePtr<XDParser>& parser);
    virtual bool parsePageDescription(const std::string& xml, BaseIntrusivePtr<XDParser>& parser);
    virtual bool extractReferencedComponentNames(XMLConfigComponent* component, std::list<std::string>& names);

    // page-description name + "@@" + output type + "@@" + client
    static std::string createCacheKey(const std::string& pageDescName, const std::string& outputType,
                                      const std::string& client);

    // Observers of the cache (no use counted).
    size_t getCacheSize() const { return m_cache.size(); }
    bool isCached(const std::string& key) const { return m_cache.contains(key); }

private:
    void loadAndParse(BaseIntrusivePtr<PageDescFactory>& source, BaseIntrusivePtr<XDParser>& parser);

    const std::string m_roleInputIterator;
    const std::string m_roleFinder;
    const std::string m_roleOutputChannel;
    const std::string m_roleTemplateTreeFactory;
    const std::string m_roleTemplateRenderer;
    const std::string m_roleDataItemSetFactory;
    const std::string m_roleDataService;
    const std::string m_referencedComponentsParameter;
    vemo::print::util::XMLConfigComponentReader m_componentReader;
    cache_t m_cache;
};

} // namespace formatting
} // namespace print
} // namespace vemo
