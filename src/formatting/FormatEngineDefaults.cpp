#include "formatting/FormatEngineDefaults.h"

#include "data/AbstractDataItemSetFactory.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "data/FormatStateService.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "formatting/FormatAbstractTemplateRenderer.h"
#include "formatting/finder/FormatAbstractFinder.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/iterator/FormatAbstractIterator.h"
#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"
#include "formatting/templates/FormatTemplateTreeFactory.h"
#include "formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "output/OutputChannel.h"
#include "output/dump/OutputChannelDump.h"
#include "output/pdf/OutputChannelPDF.h"
#include "util/PrintLog.h"
#include "util/XMLConfigComponentConstants.h"

#include <vemo/util/StringUtils.h>

#include <string>

namespace vemo {
namespace print {
namespace formatting {

namespace {

bool isXml(const std::string& outputType) {
    return vemo::util::tolower(outputType) == vemo::print::KOMPONENTEN_AUSGABETYP_XML;
}

template <class T>
void fillWith(BaseIntrusivePtr<T>& part, BaseIntrusivePtr<T> made, const char* debugLine) {
    if (made.isNull()) {
        return;
    }
    VEMOPRINT_LOGTEXT_DEBUG(std::string(debugLine));
    part = made;
}

template <class T>
void fill(BaseIntrusivePtr<T>& part, BaseIntrusivePtr<T> (*create)(), const char* debugLine) {
    if (part.isNull()) {
        fillWith(part, create(), debugLine);
    }
}

} // namespace

FormatEngineDefaults::parts_t::parts_t() : outputChannelRefused(false) {}

FormatEngineDefaults::parts_t::~parts_t() {}

void FormatEngineDefaults::fillEmptyRoles(parts_t& parts, const std::string& outputType) {
    fill(parts.inputIterator, &createInputIterator, "Konfiguration des Standard-Input-Iterators");
    fill(parts.finder, &createFinder, "Konfiguration des Standard-FormatFinders");
    if (parts.outputChannel.isNull() && !parts.outputChannelRefused) {
        fillWith(parts.outputChannel, createOutputChannel(outputType),
                 isXml(outputType) ? "Konfiguration des Standard-Ausgabeformats XML"
                                   : "Konfiguration des Standard-Ausgabeformats PDF");
    }
    fill(parts.templateTreeFactory, &createTemplateTreeFactory, "Konfiguration der Standard-Template-Factory");
    fill(parts.renderer, &createRenderer, "Konfiguration der Standard-Template-Renderers");
    fill(parts.dataItemSetFactory, &createDataItemSetFactory, "Konfiguration der Standard-Data-Item-Factory");
    fill(parts.dataService, &createDataService,
         "Konfiguration des Standardservices zum direkten Zugriff auf Datensaetze");
}

BaseIntrusivePtr<FormatAbstractIterator> FormatEngineDefaults::createInputIterator() {
    return BaseIntrusivePtr<FormatAbstractIterator>(new FormatDataItemSetVEmODataIterator());
}

BaseIntrusivePtr<FormatAbstractFinder> FormatEngineDefaults::createFinder() {
    return BaseIntrusivePtr<FormatAbstractFinder>(new FormatFinder());
}

BaseIntrusivePtr<vemo::print::output::OutputChannel>
FormatEngineDefaults::createOutputChannel(const std::string& outputType) {
    if (isXml(outputType)) {
        return BaseIntrusivePtr<vemo::print::output::OutputChannel>(new vemo::print::output::xml::OutputChannelDump());
    }
    return BaseIntrusivePtr<vemo::print::output::OutputChannel>(new vemo::print::output::pdf::OutputChannelPDF());
}

BaseIntrusivePtr<FormatTemplateTreeFactory> FormatEngineDefaults::createTemplateTreeFactory() {
    return BaseIntrusivePtr<FormatTemplateTreeFactory>(new templates::indexed::FormatTemplateTreeIndexed());
}

BaseIntrusivePtr<FormatAbstractTemplateRenderer> FormatEngineDefaults::createRenderer() {
    return BaseIntrusivePtr<FormatAbstractTemplateRenderer>(new templates::indexed::FormatTemplateRendererIndexed());
}

BaseIntrusivePtr<AbstractDataItemSetFactory> FormatEngineDefaults::createDataItemSetFactory() {
    return BaseIntrusivePtr<AbstractDataItemSetFactory>(new DataItemSetFactoryVEmOData());
}

BaseIntrusivePtr<FormatStateService> FormatEngineDefaults::createDataService() {
    return BaseIntrusivePtr<FormatStateService>(new DataSetServiceVEmODataImpl());
}

} // namespace formatting
} // namespace print
} // namespace vemo
