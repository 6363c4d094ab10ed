/*
 * Picks a label text for a form field from the field's id and the region of the tax office, and
 * stores it as a local format variable. Constant tables map region ranges to texts; beginField()
 * derives the region from the tax case, selects the table by field id and looks the region up
 * through bezeichnungFuer(). An empty lookup result means that no label applies, and the variable
 * is then left as it was.
 */
#include "businesslogic/anmst/attendant/LStAIteratorAttendant.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "output/OutputContextKeys.h"

#include <vemo/data/VEmOSteuerFallBase.h>

namespace vemo {
namespace print {
namespace businesslogic {
namespace anmst {
namespace attendant {

namespace {

struct Bezeichnung {
    unsigned int vonRegion;
    unsigned int bisRegion;
    const char* text;
};

// The octal escapes are single Latin-1 bytes (\374 is u umlaut), so the texts are not UTF-8. The
// ranges do not overlap, so the row order has no effect on the result.
const Bezeichnung KIRCHENSTEUER_64[] = {
    {10, 10, "Israelitische Kultussteuer"},
    {21, 22, "J\374dische Kultussteuer - jh"},
    {26, 26, "Israelitische Kultussteuer Frankfurt - is"},
    {27, 27, "J\374dische Kultussteuer - is"},
    {30, 30, "Israelitische / J\374dische Kultussteuer - is/jh/jd"},
    {41, 41, "J\374dische Gemeindesteuer - is"},
    {51, 56, "J\374dische Kultussteuer - jd"},
    {91, 92, "Israelitische Bekenntnissteuer"},
};

const Bezeichnung KAMMER_70[] = {
    {10, 10, "Beitr\344ge zur Arbeitskammer"},
    {24, 24, "Arbeiterkammerbeitr\344ge"},
};

const Bezeichnung FELD_68[] = {
    {24, 24, "Beitr\344ge zur Arbeitskammer"},
    {27, 27, "Freireligi\366se Landesgemeinde Pfalz - fg"},
};

// Both bounds are inclusive: in KIRCHENSTEUER_64 region 53 hits the row 51 to 56, while region 57
// hits none and gives an empty string.
template <size_t N>
std::string bezeichnungFuer(const Bezeichnung (&tabelle)[N], unsigned int region) {
    for (const Bezeichnung& zeile : tabelle) {
        if (region >= zeile.vonRegion && region <= zeile.bisRegion) {
            return zeile.text;
        }
    }
    return std::string();
}

} // namespace

LStAIteratorAttendant::LStAIteratorAttendant() {}

LStAIteratorAttendant::~LStAIteratorAttendant() {}

void LStAIteratorAttendant::beginField(FormatState* state, field_instance_t*, DataField* field) {
    std::string bezeichnung;
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("No Data Service found!"));
        return;
    }
    const vemo::data::VEmOSteuerFallBase* steuerfall = service->getSteuerFall();
    if (steuerfall == nullptr) {
        return;
    }
    // Integer division drops the last two digits: number 2701 gives region 27, which has a row for
    // fields 64 and 68 but none for 70.
    const unsigned int region = steuerfall->getFinanzamtNummer() / 100;
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_LOCAL, variables)) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("No Variables found!"));
        return;
    }
    if (field == nullptr) {
        return;
    }
    const std::string id = field->getId();
    if (id == "64") {
        bezeichnung = bezeichnungFuer(KIRCHENSTEUER_64, region);
    } else if (id == "70") {
        bezeichnung = bezeichnungFuer(KAMMER_70, region);
    } else if (id == "68") {
        bezeichnung = bezeichnungFuer(FELD_68, region);
    }
    if (!bezeichnung.empty()) {
        variables->setStringVariable(PRINT_OUTPUT_FIELD_TEXT, bezeichnung);
    }
}

} // namespace attendant
} // namespace anmst
} // namespace businesslogic
} // namespace print
} // namespace vemo
