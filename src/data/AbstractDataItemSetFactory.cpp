/*
 * Reads the id features from the component's parameters and registers them with the id factory,
 * which getIdFactory hands out. The factory must be in place before setParameters runs, since the
 * features are parsed right there. A different syntax likewise has to be set beforehand.
 */
#include "data/AbstractDataItemSetFactory.h"

#include "util/PrintLog.h"
#include "util/PrintUtil.h"

#include <vector>

const std::string AbstractDataItemSetFactory::XML_ATTRIBUTE_DATA_ITEM_ID_FEATURES = "dataItemIdFeatures";

AbstractDataItemSetFactory::AbstractDataItemSetFactory()
    : m_typeOpeners("{"), m_typeClosers("}"), m_listSeparators(",") {}

AbstractDataItemSetFactory::~AbstractDataItemSetFactory() {}

void AbstractDataItemSetFactory::setParameters(BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    XMLConfigComponent::setParameters(parameters);
    // The base class has received the map by now; a null map just means there are no features to
    // apply.
    if (parameters.isNull()) {
        return;
    }
    std::string features;
    if (parameters->getStringVariable(XML_ATTRIBUTE_DATA_ITEM_ID_FEATURES, features)) {
        setDataItemIdFeatures(features);
    }
}

void AbstractDataItemSetFactory::setDataItemIdFeatures(const std::string& features) {
    VEMOPRINT_TRACE_ENTER("AbstractDataItemSetFactory::setDataItemIdFeatures");
    if (m_idFactory.isNull()) {
        VEMOPRINT_LOG_FATAL(256, "%s", "DataItemIdFactory ist nicht gesetzt! - Abbruch");
        return;
    }
    std::vector<std::string> pieces;
    PrintUtil_splitString(features, m_listSeparators, pieces);
    // With the default syntax "a{X},b{Y}" is cut into "a{X}" and "b{Y}", and each piece into name
    // and type. Features are appended, so a second call adds to those of the first.
    for (const std::string& piece : pieces) {
        std::string name;
        vemo_print_basic_type_id_t type = VEMO_PRINT_BASIC_TYPE_INVALID;
        PrintUtil_extractVemoPrintType(piece, name, type, m_typeOpeners, m_typeClosers);
        // Admits exactly the types that createDataItemId can turn into text. A rejected piece is
        // logged and the remaining ones are still added.
        if (type == VEMO_PRINT_BASIC_TYPE_STRING || type == VEMO_PRINT_BASIC_TYPE_INT ||
            type == VEMO_PRINT_BASIC_TYPE_UNSIGNED) {
            m_idFactory->addDataItemIdFeature(name, type);
        } else {
            VEMOPRINT_LOG_FATAL(256, "Ungueltiger Property-Typ \"%d\". Kann nicht als Bestandteil einer ID fungieren.",
                                static_cast<int>(type));
        }
    }
    VEMOPRINT_TRACE_LEAVE("AbstractDataItemSetFactory::setDataItemIdFeatures");
}

void AbstractDataItemSetFactory::setDataItemIdFeaturesSyntax(const std::string& listSeparators,
                                                             const std::string& typeOpeners,
                                                             const std::string& typeClosers) {
    m_typeOpeners = typeOpeners;
    m_typeClosers = typeClosers;
    m_listSeparators = listSeparators;
}

bool AbstractDataItemSetFactory::getIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& out) {
    // Overwrites out even when there is no factory; out is then null and the result false.
    out = m_idFactory;
    return !out.isNull();
}
