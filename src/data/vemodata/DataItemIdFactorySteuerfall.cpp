/*
 * Creates the set id that ties a data item set to a tax case.
 */
#include "data/vemodata/DataItemIdFactorySteuerfall.h"

#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "util/PrintLog.h"

bool DataItemIdFactorySteuerfall::createDataItemSetId(const vemo::data::VEmOSteuerFallBase* steuerfall,
                                                      BaseIntrusivePtr<DataItemSetId>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemIdFactorySteuerfall::createDataItemSetId");
    // Both set factories refuse an id without a case, so a null case is stopped here, before such
    // an id can come into being.
    if (steuerfall == nullptr) {
        VEMOPRINT_LOG_ERROR(256, "%s", "NULL-Pointer als Steuerfallobjekt gegeben - ID kann nicht erstellt werden.");
        return false;
    }
    out = new DataItemSetIdSteuerfall(steuerfall);
    VEMOPRINT_TRACE_LEAVE("DataItemIdFactorySteuerfall::createDataItemSetId");
    return true;
}
