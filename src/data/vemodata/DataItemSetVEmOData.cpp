/*
 * Turns the field values of one tax case into data items, either one after another through an
 * iterator or singly by id. Both paths end in the same chain of createDataItemMapEntry overloads:
 * read or look up the value, build a property map from key and value, add metadata from the data
 * service, then let the id factory derive the id from that map. A walk keeps its position in the
 * host iterator, but the note that a step is still owed lies in the set itself, in
 * m_advancePending. Failures are logged and show up as false or, during a walk, as a null element.
 */
#include "data/vemodata/DataItemSetVEmOData.h"

#include "PrintAPI.h"
#include "data/DataItemMapEntryBased.h"
#include "util/BasicIteratorImplementation.h"
#include "util/PrintLog.h"

#include <vemo/data/KennzahlMetaInformation.h>
#include <vemo/exception/VemoException.h>

#include <exception>

using vemo::data::FeldSchluessel;
using vemo::data::KennzahlMetaInformation;
using vemo::data::SteuerFallFeldWerteIterator;
using vemo::data::VEmOSteuerFallBase;
using vemo::util::VemoTypedMap;

namespace {
// The iterator's state is just the host iterator pointer; the stepping logic lies in
// hasNextInIteration and getNextOfIteration of the set.
typedef BasicIteratorImplementation<BaseIntrusivePtr<AbstractDataItem>, SteuerFallFeldWerteIterator*,
                                    DataItemSetVEmOData>
    ItemIterator;
}

DataItemSetVEmOData::DataItemSetVEmOData(BaseIntrusivePtr<DataItemSetIdSteuerfall> setId,
                                         BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory,
                                         DatenServicePtr datenService)
    : AbstractDataItemSet(idFactory), m_setId(setId), m_datenService(datenService), m_advancePending(false) {}

DataItemSetVEmOData::~DataItemSetVEmOData() {}

// The set keeps no case pointer of its own; the case is reached through the set id, and a missing
// id counts like a missing case.
const VEmOSteuerFallBase* DataItemSetVEmOData::getSteuerfall() const {
    return m_setId.isNull() ? nullptr : m_setId->getSteuerfall();
}

BaseIntrusivePtr<DataItemSetId> DataItemSetVEmOData::getId() const { return m_setId; }

void DataItemSetVEmOData::allDataItems(item_iterator_t** out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::allDataItems");
    const VEmOSteuerFallBase* steuerfall = getSteuerfall();
    // Without a case the state is a null pointer, which hasNextInIteration treats as an empty
    // walk.
    SteuerFallFeldWerteIterator* hostIterator = steuerfall != nullptr ? steuerfall->getFeldWerteIterator() : nullptr;
    if (out != nullptr) {
        *out = new ItemIterator(hostIterator, this);
    }
    // A fresh host iterator is tested before any step is made, so a step still owed by an earlier
    // walk must be dropped here, or the new walk would skip its first value.
    m_advancePending = false;
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::allDataItems");
}

// Makes the step owed by the last getNextOfIteration, then reports whether the host iterator
// stands on a value. With values A and B: after A was fetched, the first call moves to B and
// clears the flag, a second call stays on B, and the next fetch delivers B. The flag is what makes
// repeated calls harmless to the position.
bool DataItemSetVEmOData::hasNextInIteration(iteration_state_t& state, item_iterator_t*) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::hasNextInIteration");
    if (state == nullptr) {
        VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::hasNextInIteration");
        return false;
    }
    if (m_advancePending) {
        state->next();
        m_advancePending = false;
    }
    const bool result = state->isValid();
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::hasNextInIteration");
    return result;
}

// Fetches the item at the current position and leaves the step to the next call. Since it runs
// hasNextInIteration itself, several fetches in a row also move forward. A null result can mean
// the end or a value without an item, so callers must take the end from hasNextInIteration.
BaseIntrusivePtr<AbstractDataItem> DataItemSetVEmOData::getNextOfIteration(iteration_state_t& state,
                                                                           item_iterator_t* caller) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::getNextOfIteration");
    BaseIntrusivePtr<AbstractDataItem> result;
    if (hasNextInIteration(state, caller)) {
        try {
            if (!createDataItemMapEntry(state, result)) {
                result.reset();
                VEMOPRINT_LOG_ERROR(1024, "Kann DataItem fuer Feldkennung=%s nicht erstellen - wird ignoriert",
                                    state->getFeldkennung().c_str());
            }
        } catch (const vemo::exception::VemoException& e) {
            // An exception costs only this one element: it becomes null and the walk can go on
            // with the next value. The two handlers below follow the same rule.
            result.reset();
            VEMOPRINT_LOG_ERROR(1024, "Exception beim Iterieren erhalten: %s (Fehlercode: %d, Subsystem: %d)",
                                e.getMessage().c_str(), e.getErrorcode(), e.getSubsystem());
        } catch (const std::exception& e) {
            result.reset();
            VEMOPRINT_LOG_ERROR(1024, "Exception beim Iterieren erhalten: %s", e.what());
        } catch (...) {
            result.reset();
            VEMOPRINT_LOG_ERROR(256, "%s", "Unbekannte Exception beim Iterieren erhalten");
        }
    }
    // Set whether or not an item came out, so that a failing value is passed over instead of being
    // tried again at the next fetch.
    m_advancePending = true;
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::getNextOfIteration");
    return result;
}

bool DataItemSetVEmOData::createDataItemMapEntry(SteuerFallFeldWerteIterator* iterator,
                                                 BaseIntrusivePtr<AbstractDataItem>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::createDataItemMapEntry");
    // The public overload can be called without a prior hasNextInIteration, so the position is
    // checked again before key and value are read from it.
    if (iterator == nullptr || !iterator->isValid()) {
        VEMOPRINT_LOG_ERROR(256, "%s", "Datenelement konnte nicht durch SteuerFallFeldWerteIterator erstellt werden!");
        return false;
    }
    const FeldSchluessel key = iterator->getFeldSchluessel();
    const std::string wert = iterator->getWert();
    const bool result = createDataItemMapEntry(key, wert, out);
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::createDataItemMapEntry");
    return result;
}

// Looks the value up by its four coordinates and rebuilds the key from them for the next overload.
// This is the path of getDataItem; the walk already has key and value and goes past it.
bool DataItemSetVEmOData::createDataItemMapEntry(const std::string& feldkennung, unsigned lfdNrVordruck, unsigned mzi,
                                                 unsigned untersachbereich, BaseIntrusivePtr<AbstractDataItem>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::createDataItemMapEntry");
    const VEmOSteuerFallBase* steuerfall = getSteuerfall();
    bool found = false;
    std::string wert;
    if (steuerfall != nullptr) {
        wert = steuerfall->getFeldWert(found, untersachbereich, feldkennung, lfdNrVordruck, mzi);
    }
    // The found flag decides, not the text: a value that is present but empty still gives an item.
    // Without a case the flag keeps its initial false.
    if (!found) {
        VEMOPRINT_LOG_ERROR(256, "%s", "Datenelement konnte nicht erstellt werden!");
        return false;
    }
    const FeldSchluessel key(feldkennung, lfdNrVordruck, static_cast<int>(mzi), untersachbereich);
    const bool result = createDataItemMapEntry(key, wert, out);
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::createDataItemMapEntry");
    return result;
}

// Builds the property map that both the id and the item are made from. Walk and lookup meet here,
// so a property added at this point reaches the items of both.
bool DataItemSetVEmOData::createDataItemMapEntry(const FeldSchluessel& key, const std::string& wert,
                                                 BaseIntrusivePtr<AbstractDataItem>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::createDataItemMapEntry");
    if (!m_datenService) {
        VEMOPRINT_LOG_ERROR(512,
                            "Kein Datenservice vorhanden - Datenelement fuer Feldschluessel >%s< wird nicht erstellt",
                            key.toString().c_str());
        return false;
    }
    PropertyMapPtr properties(new VemoTypedMap());
    // Unset parts of the key are replaced by fixed values, so that they agree with the defaults in
    // getDataItem. A key with form number 0, entry 0 and no sub-area is stored as 1, 1 and 0.
    const unsigned lfdNrVordruck = key.getLfdNrVordruck() == 0 ? 1u : key.getLfdNrVordruck();
    const unsigned usb =
        key.getUntersachbereich() == FeldSchluessel::KEIN_UNTERSACHBEREICH ? 0u : key.getUntersachbereich();
    const int mzi = key.getMzi() == 0 ? 1 : key.getMzi();
    properties->insert<std::string>(PROPERTY_WERT, wert);
    properties->insert<std::string>(PROPERTY_FELDKENNUNG, key.getFeldkennung());
    properties->insert<unsigned>(PROPERTY_LFDNR_VORDRUCK, lfdNrVordruck);
    properties->insert<unsigned>(PROPERTY_UNTERSACHBEREICH, usb);
    properties->insert<int>(PROPERTY_MZI, mzi);
    VEMOPRINT_LOG_DEBUG(512, "Erstelle DataItem aus: FK [%s], LFDNRV [%u], USB [%u], MZI [%d], Wert [%s]",
                        key.getFeldkennung().c_str(), lfdNrVordruck, usb, mzi, wert.c_str());
    // The result is not needed: a field without metadata still becomes an item, only with fewer
    // properties. The call must come before the id and the item are made from the map.
    parseMetaInfo(key, properties);
    const bool result = createDataItemMapEntry(properties, out);
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::createDataItemMapEntry");
    return result;
}

// Last step of the chain. The id factory derives the id from the properties, and the item then
// takes the same map; out is assigned only when this has succeeded.
bool DataItemSetVEmOData::createDataItemMapEntry(PropertyMapPtr properties, BaseIntrusivePtr<AbstractDataItem>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::createDataItemMapEntry");
    if (m_idFactory.isNull()) {
        VEMOPRINT_LOG_FATAL(256, "%s", "Inkonsistenter Zustand: Keine ID-Factory vorhanden - undefinierter Zustand");
        return false;
    }
    BaseIntrusivePtr<DataItemId> id;
    if (!m_idFactory->createDataItemId(properties, id)) {
        return false;
    }
    out = new DataItemMapEntryBased(id, properties);
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::createDataItemMapEntry");
    return true;
}

bool DataItemSetVEmOData::parseMetaInfo(const FeldSchluessel& key, PropertyMapPtr properties) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::parseMetaInfo");
    if (!m_datenService || !properties) {
        VEMOPRINT_LOG_ERROR(512, "Kein Datenservice vorhanden - Metainformationen fuer Feldschluessel >%s< fehlen.",
                            key.toString().c_str());
        return false;
    }
    // Missing metadata is logged but counts as success; the map then keeps just the properties of
    // key and value.
    KennzahlMetaInformation meta;
    if (!m_datenService->getKennzahlMetaInformation(key, meta)) {
        VEMOPRINT_LOG_ERROR(512, "Metainformationen fuer Feldschluessel >%s< fehlen.", key.toString().c_str());
        VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::parseMetaInfo");
        return true;
    }
    const VEmOSteuerFallBase* steuerfall = getSteuerfall();
    // For a field whose Kennzahl the case ignores, the marker 1 takes the place of Kennzahl and
    // Sachbereich. Special print, format and first-page flag are added in either case.
    if (steuerfall != nullptr && steuerfall->isKennzahlIgnoriert(key)) {
        VEMOPRINT_LOG_DEBUG(512, "Fuer folgendes Feld wird die Kennzahlzuordnung ignoriert: %s",
                            key.toString().c_str());
        properties->insert<int>(PROPERTY_KENNZAHL_IGNORIERT, 1);
    } else {
        properties->insert<std::string>(PROPERTY_KENNZAHL, meta.getKennzahl());
        properties->insert<std::string>(PROPERTY_SACHBEREICH, meta.getSachbereich());
    }
    properties->insert<std::string>(PROPERTY_SONDERDRUCK, meta.getSonderdruck());
    // Serves only the debug line at the end and stays 0 for a field without a format.
    int formatTyp = 0;
    if (meta.getFeldFormat()) {
        // The item owns its own copy of the format description.
        vemo::util::FeldFormatPtr copy(meta.getFeldFormat()->clone());
        properties->insert<vemo::util::FeldFormatPtr>(PROPERTY_FELDFORMAT, copy);
        formatTyp = meta.getFeldFormat()->getIDTyp();
    }
    // The flag is stored only while first-page printing is on, the same condition under which
    // getDataItem reads it.
    if (PrintAPI::isErsteSeiteDruck) {
        properties->insert<bool>(PROPERTY_ERSTE_SEITE_FELD, meta.isErsteSeiteFeld());
    }
    VEMOPRINT_LOG_DEBUG(512, "Ergaenze um Metainfos: SB [%s], KZ [%s], FormatTyp [%d], Sonderdruck [%s]",
                        meta.getSachbereich().c_str(), meta.getKennzahl().c_str(), formatTyp,
                        meta.getSonderdruck().c_str());
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::parseMetaInfo");
    return true;
}

// Finds an item by reading the coordinates back out of the id, asking the case for the value and
// building the item anew. Callers must go by the return value, since out may already hold an item
// that the first-page check then refuses.
bool DataItemSetVEmOData::getDataItem(BaseIntrusivePtr<DataItemId>& id, BaseIntrusivePtr<AbstractDataItem>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetVEmOData::getDataItem");
    const std::string idText = id.isNull() ? std::string() : id->toString();
    const VEmOSteuerFallBase* steuerfall = getSteuerfall();
    if (steuerfall == nullptr || id.isNull() || m_idFactory.isNull()) {
        VEMOPRINT_LOG_ERROR(512, "Datenelement konnte fuer ID >%s< nicht erstellt werden.", idText.c_str());
        return false;
    }
    const int steuerTyp = steuerfall->getSteuerTyp();
    // Only the tax types 0 and 1 are served; another one ends the lookup before the id is taken
    // apart.
    if (steuerTyp != 0 && steuerTyp != 1) {
        VEMOPRINT_LOG_FATAL(1024, "Unbekannter Steuertyp >%d< - kann Datenelement fuer ID >%s< nicht erstellen",
                            steuerTyp, idText.c_str());
        return false;
    }
    std::string feldkennung;
    // These starting values stand for features that the id does not carry and match what the key
    // overload stores for unset parts.
    unsigned lfdNrVordruck = 1;
    unsigned mzi = 1;
    unsigned untersachbereich = 0;
    m_idFactory->getIdFeature(id, PROPERTY_FELDKENNUNG, feldkennung);
    m_idFactory->getIdFeature(id, PROPERTY_LFDNR_VORDRUCK, lfdNrVordruck);
    m_idFactory->getIdFeature(id, PROPERTY_MZI, mzi);
    m_idFactory->getIdFeature(id, PROPERTY_UNTERSACHBEREICH, untersachbereich);
    // Asking first keeps an absent value, an ordinary outcome of a lookup, at debug level; the
    // overload called below would log it as an error.
    if (!steuerfall->hasFeldWert(untersachbereich, feldkennung, lfdNrVordruck, mzi)) {
        VEMOPRINT_LOG_DEBUG(512, "Konnte Datenelement fuer ID >%s< nicht laden.", idText.c_str());
        return false;
    }
    if (!createDataItemMapEntry(feldkennung, lfdNrVordruck, mzi, untersachbereich, out)) {
        VEMOPRINT_LOG_ERROR(512, "Datenelement konnte fuer ID >%s< nicht erstellt werden.", idText.c_str());
        return false;
    }
    if (PrintAPI::isErsteSeiteDruck) {
        bool ersteSeite = false;
        // An item without the flag, for instance because its metadata was missing, is refused just
        // like one whose flag is false.
        if (out.isNull() || !out->getProperties().get(PROPERTY_ERSTE_SEITE_FELD, ersteSeite) || !ersteSeite) {
            VEMOPRINT_LOG_DEBUG(512, "%s", "Datenelement wird wegen Erste-Seite-Druck ignoriert.");
            return false;
        }
    }
    VEMOPRINT_TRACE_LEAVE("DataItemSetVEmOData::getDataItem");
    return true;
}
