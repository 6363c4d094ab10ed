/*
 * Adds up the bytes of text that one case and one artefact bring along, as a plain sum of string
 * sizes. bytesOf calls the three helpers and adds their results, using the parameter helper twice,
 * once per map. The helpers share no state, so their order does not matter.
 */
#include "PrintRequestInput.h"

#include <vemo/data/Finanzamt.h>
#include <vemo/data/SteuerFallFeldWerteIterator.h>
#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/exception/VemoException.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VemoTypedMap.h>

#include <memory>
#include <string>

namespace {

uint64_t stringBytes(const vemo::util::VemoTypedMap& parameters) {
    uint64_t bytes = 0;
    for (vemo::util::VemoTypedMap::const_iterator it = parameters.begin(); it != parameters.end(); ++it) {
        std::string value;
        // The type test runs before the read, so entries of other types are passed over; keys are
        // not counted.
        if (it->second.isTypeOf<std::string>() && parameters.get<std::string>(it->first, value)) {
            bytes += value.size();
        }
    }
    return bytes;
}

uint64_t fieldValueBytes(const vemo::data::VEmOSteuerFallBase& steuerfall) {
    uint64_t bytes = 0;
    try {
        for (vemo::data::SteuerFallFeldWerteIterator* it = steuerfall.getFeldWerteIterator();
             it != nullptr && it->isValid(); it->next()) {
            bytes += it->getWert().size();
        }
    } catch (const vemo::exception::VemoException&) {
        // Counted so far; the data walk reports the value.
    }
    return bytes;
}

uint64_t officeNameBytes(const vemo::data::VEmOSteuerFallBase& steuerfall) {
    std::unique_ptr<vemo::data::VEmOUfaVzDatenService> service(vemo::data::getUfaVzDatenService(
        steuerfall.getSteuerFallId().getUnterfallart(), steuerfall.getVeranlagungszeitraum()));
    vemo::data::Finanzamt finanzamt;
    // No service or an unknown office counts as 0 bytes, not as an error.
    if (!service || !service->getFinanzamt(steuerfall.getFinanzamtNummer(), finanzamt)) {
        return 0;
    }
    // Names of 10 and 5 bytes count as 16; a found office with two empty names counts as 1.
    return finanzamt.getName1().size() + 1 + finanzamt.getName2().size();
}

} // namespace

uint64_t PrintRequestInput::bytesOf(const vemo::data::VEmOSteuerFallBase& steuerfall,
                                    const vemo::print::Artefact& artefact) {
    return fieldValueBytes(steuerfall) + stringBytes(steuerfall.getParameter()) +
           stringBytes(artefact.getParameter()) + officeNameBytes(steuerfall);
}
