/*
 * Turns a tax-case set id and a configured CSV path into a data item set whose values come from
 * the file. The constructor installs an id factory that works without configuration, and
 * setDataItemIdFeatures puts a fresh one in its place before features are applied. getDataItemSet
 * checks the set id, its case, the id factory and the path in that order, and parses the file only
 * when all four pass.
 */
#include "data/synthetic/DataItemSetFactorySynthetic.h"

#include "data/synthetic/CsvDataSource.h"
#include "data/synthetic/DataItemSetSynthetic.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "util/PrintLog.h"

#include <vemo/util/FileUtils.h>

namespace vemo {
namespace print {
namespace data {
namespace synthetic {

const std::string DataItemSetFactorySynthetic::XML_ATTRIBUTE_CSV_FILE = "csvDatei";

DataItemSetFactorySynthetic::DataItemSetFactorySynthetic() {
    m_idFactory = new DataItemIdFactorySteuerfall();
    m_idFactory->addDataItemIdFeature(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
}

DataItemSetFactorySynthetic::~DataItemSetFactorySynthetic() {}

void DataItemSetFactorySynthetic::setDataItemIdFeatures(const std::string& features) {
    // The factory is replaced before the base class applies the list, so features added to the old
    // one, including the constructor's default, do not carry over.
    createDataItemIdFactory(m_idFactory);
    AbstractDataItemSetFactory::setDataItemIdFeatures(features);
}

bool DataItemSetFactorySynthetic::createDataItemIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& out) {
    out = new DataItemIdFactorySteuerfall();
    return true;
}

bool DataItemSetFactorySynthetic::getDataItemSet(BaseIntrusivePtr<DataItemSetId>& id,
                                                 BaseIntrusivePtr<AbstractDataItemSet>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetFactorySynthetic::getDataItemSet");
    // A null id and an id of another kind both give a null pointer here, so the one check below
    // covers both.
    BaseIntrusivePtr<DataItemSetIdSteuerfall> setId(dynamic_cast<DataItemSetIdSteuerfall*>(id.get()));
    if (setId.isNull()) {
        VEMOPRINT_LOG_ERROR(512, "%s",
                            "Keine gueltige Steuerfall-ID gegeben - Nutzdatensatz kann nicht ermittelt werden");
        return false;
    }
    if (setId->getSteuerfall() == nullptr) {
        VEMOPRINT_LOG_FATAL(1024,
                            "Ungueltige Steuerfall-ID (%s): Steuerfallinformationen nicht richtig initialisiert - "
                            "Nutzdatensatz kann nicht ermittelt werden",
                            setId->toString().c_str());
        return false;
    }
    // createDataItemIdFactory is virtual, so a derived class may have installed another kind of
    // factory; the set needs this concrete type.
    BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory(
        dynamic_cast<DataItemIdFactorySteuerfall*>(m_idFactory.get()));
    if (idFactory.isNull()) {
        VEMOPRINT_LOG_FATAL(1024, "%s",
                            "Ungueltige Steuerfall-ID Factory - Nutzdatensatz kann nicht ermittelt werden.");
        return false;
    }
    BaseIntrusivePtr<SimplyTypedMap> parameters;
    getParameters(parameters);
    std::string path;
    if (parameters.isNull() || !parameters->getStringVariable(XML_ATTRIBUTE_CSV_FILE, path)) {
        VEMOPRINT_LOG_FATAL(1024,
                            "Parameter >%s< nicht gesetzt oder konnte nicht geladen werden - Nutzdatensatz kann nicht "
                            "ermittelt werden",
                            XML_ATTRIBUTE_CSV_FILE.c_str());
        return false;
    }
    // CsvDataSource accepts an unreadable path and simply stays empty, so a wrong path has to be
    // refused here; otherwise it would produce a set without items instead of an error.
    if (path.empty() || !vemo::util::fileExists(path)) {
        VEMOPRINT_LOG_FATAL(1024, "Datei >%s< existiert nicht - Nutzdatensatz kann nicht ermittelt werden",
                            path.c_str());
        return false;
    }
    // The set reads all rows in its constructor, so the source is released when this local
    // reference goes.
    BaseIntrusivePtr<CsvDataSource> source(new CsvDataSource(path));
    out = new DataItemSetSynthetic(setId, idFactory, source);
    VEMOPRINT_TRACE_LEAVE("DataItemSetFactorySynthetic::getDataItemSet");
    return true;
}

} // namespace synthetic
} // namespace data
} // namespace print
} // namespace vemo
