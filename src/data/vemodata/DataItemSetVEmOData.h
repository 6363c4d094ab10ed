// Data item set over the field values of a host tax case: one item per field
// value, made anew on every walk step and lookup (nothing is cached).
//
// Contract:
// - The set keeps the set id (and through it the case, not owned), shares
//   the id factory with its factory and owns its share of the data service.
// - allDataItems hands out a new iterator (count 0, caller owns it) that
//   holds a reference to the set. The host iterator is moved on lazily at the
//   next hasNext after a getNext; two iterators of one set disturb each other.
//   A null element means that field value yielded no item.
// - getDataItem makes the item of the first form copy / first entry / no
//   sub-area unless the id carries these features; while first-page printing
//   is on it refuses items that are not first-page fields.
// - The PROPERTY_* names are the property names of every data item.
#pragma once

#include "data/AbstractDataItem.h"
#include "data/AbstractDataItemSet.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "util/BaseIntrusivePtr.h"
#include "util/Export.h"

#include <vemo/data/FeldSchluessel.h>
#include <vemo/data/SteuerFallFeldWerteIterator.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/util/VemoTypedMap.h>

#include <boost/shared_ptr.hpp>

#include <string>

class DataItemSetVEmOData : public AbstractDataItemSet {
public:
    VEMOPRINT_API static inline const std::string PROPERTY_FELDKENNUNG = "property.feld.kennung";
    VEMOPRINT_API static inline const std::string PROPERTY_LFDNR_VORDRUCK = "property.feld.vordruck";
    VEMOPRINT_API static inline const std::string PROPERTY_MZI = "property.feld.mzi";
    VEMOPRINT_API static inline const std::string PROPERTY_KENNZAHL = "property.feld.kennzahl";
    VEMOPRINT_API static inline const std::string PROPERTY_WERT = "property.feld.wert";
    VEMOPRINT_API static inline const std::string PROPERTY_SONDERDRUCK = "property.feld.sonderdruck";
    VEMOPRINT_API static inline const std::string PROPERTY_FORMATZEICHEN = "property.feld.formatzeichen";
    VEMOPRINT_API static inline const std::string PROPERTY_SACHBEREICH = "property.feld.sachbereich";
    VEMOPRINT_API static inline const std::string PROPERTY_FELDFORMAT = "property.feld.feldformat";
    VEMOPRINT_API static inline const std::string PROPERTY_ERSTE_SEITE_FELD = "property.feld.ersteSeiteFeld";
    VEMOPRINT_API static inline const std::string PROPERTY_UNTERSACHBEREICH = "property.feld.untersachbereich";
    VEMOPRINT_API static inline const std::string PROPERTY_KENNZAHL_IGNORIERT = "property.feld.kennzahlIgnoriert";

    static const int PROPERTY_VALUE_DEFAULT_VORDRUCK = 0;
    static const int PROPERTY_VALUE_DEFAULT_MZI = 0;
    static const int PROPERTY_VALUE_DEFAULT_UNTERSACHBEREICH = 0;
    // Basic type id (int) of PROPERTY_MZI.
    static const int PROPERTY_TYPE_MZI = 2;

    typedef boost::shared_ptr<vemo::util::VemoTypedMap> PropertyMapPtr;
    typedef boost::shared_ptr<vemo::data::VEmOUfaVzDatenService> DatenServicePtr;
    typedef vemo::data::SteuerFallFeldWerteIterator* iteration_state_t;

    DataItemSetVEmOData(BaseIntrusivePtr<DataItemSetIdSteuerfall> setId,
                        BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory, DatenServicePtr datenService);
    ~DataItemSetVEmOData() override;

    void allDataItems(item_iterator_t** out) override;
    bool getDataItem(BaseIntrusivePtr<DataItemId>& id, BaseIntrusivePtr<AbstractDataItem>& out) override;
    BaseIntrusivePtr<DataItemSetId> getId() const override;

    virtual bool createDataItemMapEntry(vemo::data::SteuerFallFeldWerteIterator* iterator,
                                        BaseIntrusivePtr<AbstractDataItem>& out);
    virtual bool createDataItemMapEntry(const std::string& feldkennung, unsigned lfdNrVordruck, unsigned mzi,
                                        unsigned untersachbereich, BaseIntrusivePtr<AbstractDataItem>& out);
    virtual bool createDataItemMapEntry(const vemo::data::FeldSchluessel& key, const std::string& wert,
                                        BaseIntrusivePtr<AbstractDataItem>& out);
    virtual bool createDataItemMapEntry(PropertyMapPtr properties, BaseIntrusivePtr<AbstractDataItem>& out);
    // Adds the metadata properties; false only without a data service.
    virtual bool parseMetaInfo(const vemo::data::FeldSchluessel& key, PropertyMapPtr properties);

    // Owner side of the item iterator.
    bool hasNextInIteration(iteration_state_t& state, item_iterator_t* caller);
    BaseIntrusivePtr<AbstractDataItem> getNextOfIteration(iteration_state_t& state, item_iterator_t* caller);

private:
    const vemo::data::VEmOSteuerFallBase* getSteuerfall() const;

    BaseIntrusivePtr<DataItemSetIdSteuerfall> m_setId;
    DatenServicePtr m_datenService;
    bool m_advancePending;
};
