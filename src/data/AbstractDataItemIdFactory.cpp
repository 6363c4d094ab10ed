/*
 * Builds an item id by joining the values of the configured features, and reads single features
 * back by splitting the id text. The link between both directions is the position in the feature
 * list: the id text carries no names. Features and separator must therefore be the same when an id
 * is read as when it was made. The numeric reads go through the string read and convert its
 * result.
 */
#include "data/AbstractDataItemIdFactory.h"

#include "data/DataItemIdString.h"
#include "data/NumberText.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

using vemo::util::VemoTypedMap;

AbstractDataItemIdFactory::AbstractDataItemIdFactory() : m_separator("@") {}

AbstractDataItemIdFactory::~AbstractDataItemIdFactory() {}

// The order of the calls fixes the order of the parts in the id. Adding a feature later changes
// the ids made from then on.
void AbstractDataItemIdFactory::addDataItemIdFeature(const std::string& name, vemo_print_basic_type_id_t type) {
    m_features.push_back(feature_t(type, name));
}

void AbstractDataItemIdFactory::setDataItemIdSeparator(const std::string& separator) { m_separator = separator; }

bool AbstractDataItemIdFactory::createDataItemId(boost::shared_ptr<VemoTypedMap> properties,
                                                 BaseIntrusivePtr<DataItemId>& out) {
    VEMOPRINT_TRACE_ENTER("AbstractDataItemIdFactory::createDataItemId");
    // Stands in for a null map, so the loop needs no special case: each lookup then fails like
    // that of a missing feature.
    static const VemoTypedMap noProperties;
    const VemoTypedMap& map = properties ? *properties : noProperties;
    bool result = true;
    bool written = false;
    std::string text;
    for (const feature_t& feature : m_features) {
        std::string value;
        bool found = false;
        switch (feature.first) {
        case VEMO_PRINT_BASIC_TYPE_STRING: found = map.get(feature.second, value); break;
        case VEMO_PRINT_BASIC_TYPE_INT: {
            int number = 0;
            found = map.get(feature.second, number);
            if (found) {
                value = vemo::util::int2String(number);
            }
            break;
        }
        case VEMO_PRINT_BASIC_TYPE_UNSIGNED: {
            unsigned number = 0;
            found = map.get(feature.second, number);
            if (found) {
                value = vemo::util::unsigned2String(number);
            }
            break;
        }
        // Such a feature is skipped without setting the result to false, unlike a missing one.
        default:
            VEMOPRINT_LOG_FATAL(256,
                                "Properties vom Typ %d koennen nicht als ID-Bestandteil verwendet werden. werden "
                                "ignoriert",
                                static_cast<int>(feature.first));
            continue;
        }
        // The loop goes on after a miss, so each missing feature gets its own log line. No empty
        // slot is kept for it: features a, b, c with the values 1, missing, 3 give "1@3" and the
        // result false.
        if (!found) {
            VEMOPRINT_LOG_FATAL(512, "Feature >%s< nicht gefunden. ID-Erstellung fehlgeschlagen.",
                                feature.second.c_str());
            result = false;
            continue;
        }
        // A flag is used instead of testing the text for emptiness, because a first value may be
        // "". With the values "" and "5" the id becomes "@5"; a test on the text would drop the
        // separator and shift the parts.
        if (written) {
            text += m_separator;
        }
        text += value;
        written = true;
    }
    out = new vemo::print::data::DataItemIdString(text);
    VEMOPRINT_TRACE_LEAVE("AbstractDataItemIdFactory::createDataItemId");
    return result;
}

bool AbstractDataItemIdFactory::getIdFeature(BaseIntrusivePtr<DataItemId> id, const std::string& name,
                                             std::string& out) {
    VEMOPRINT_TRACE_ENTER("AbstractDataItemIdFactory::getIdFeature");
    size_t position = 0;
    // Stops at the first feature of that name, so a duplicate further back is not reached. An
    // unknown name ends with the position equal to the number of features.
    while (position < m_features.size() && m_features[position].second != name) {
        ++position;
    }
    if (!id.isNull()) {
        std::vector<std::string> parts;
        PrintUtil_splitStringX(id->toString(), m_separator, parts);
        // Compares the part count with the zero-based position: position 2 needs at least three
        // parts. Otherwise out keeps its old value.
        if (parts.size() > position) {
            out = parts[position];
        }
    }
    VEMOPRINT_TRACE_LEAVE("AbstractDataItemIdFactory::getIdFeature");
    return true;
}

bool AbstractDataItemIdFactory::getIdFeature(BaseIntrusivePtr<DataItemId> id, const std::string& name, unsigned& out) {
    VEMOPRINT_TRACE_ENTER("AbstractDataItemIdFactory::getIdFeature");
    std::string text;
    bool result = false;
    unsigned value = 0;
    // The string form returns true in every case, so the two number checks decide. The value goes
    // to out after the conversion has succeeded, which leaves out untouched on failure.
    if (getIdFeature(id, name, text) && vemo::util::isNumeric(text) && NumberText::toUnsigned(text, value)) {
        out = value;
        result = true;
    }
    VEMOPRINT_TRACE_LEAVE("AbstractDataItemIdFactory::getIdFeature");
    return result;
}

bool AbstractDataItemIdFactory::getIdFeature(BaseIntrusivePtr<DataItemId> id, const std::string& name, int& out) {
    VEMOPRINT_TRACE_ENTER("AbstractDataItemIdFactory::getIdFeature");
    std::string text;
    bool result = false;
    int value = 0;
    // Same path as the unsigned form, with the range of int as the limit.
    if (getIdFeature(id, name, text) && vemo::util::isNumeric(text) && NumberText::toInt(text, value)) {
        out = value;
        result = true;
    }
    VEMOPRINT_TRACE_LEAVE("AbstractDataItemIdFactory::getIdFeature");
    return result;
}
