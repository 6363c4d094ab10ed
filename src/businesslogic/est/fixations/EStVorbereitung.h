// Fixation of the income-tax return: the common exports of BaseFixation and
// the names of the taxpayers, the signature date, the adviser block, the tax
// office's name, Telenummer and Vorgang, the period as a year, the tax number
// or Ordnungsbegriff, the signature-area texts by case kind and year, the
// adviser's telephone number, the manufacturer id and block 1029.
//
// Contract: as FormatFixationExternalClass. evaluate() refuses (FATAL line,
// nothing exported) without data-set service, case or global variables and
// for a case that is not a declaration case. The four export operations are
// also used on stack instances by other fixations; they log problems and
// write nothing for them. No state: every instance behaves alike. Exceptions
// of the host or of BaseFixation pass through.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/BaseIntrusivePtr.h"
#include "util/ObjectAllocator.h"

#include <list>
#include <string>

class DataSetServiceVEmODataImpl;
class SimplyTypedMap;

namespace vemo {
namespace data {
class Veranlagungszeitraum;
class VEmOSteuerFallBase;
} // namespace data
} // namespace vemo

class EStVorbereitung : public FormatFixationExternalClass {
public:
    static const std::string EXPORT_meta_telenuummer;                  // "export.meta.telenummer"
    static const std::string EXPORT_meta_vorgang;                      // "export.meta.vorgang"
    static const std::string EXPORT_meta_veranlagungszeitraum;         // "export.meta.veranlagungszeitraum"
    static const std::string EXPORT_meta_veranlagungszeitraum_kurzform; // "export.meta.veranlagungszeitraum.kurzform"
    static const std::string EXPORT_steuernamen;                       // "export.steuernamen"
    static const std::string INPUT_FELDID_STPFL1_NACHNAME;             // "feldid.stpfl1.nachname"
    static const std::string INPUT_FELDID_STPFL1_VORNAME;              // "feldid.stpfl1.vorname"
    static const std::string INPUT_FELDID_STPFL2_NACHNAME;             // "feldid.stpfl2.nachname"
    static const std::string INPUT_FELDID_STPFL2_VORNAME;              // "feldid.stpfl2.vorname"
    static const std::string INPUT_FELDID_NAME_STEUERPFL_OPTIONAL;     // "stpfl.name.optional"
    static const std::string VALUE_NAME_STEUERPFL_OPTIONAL_YES;        // "ja"

    EStVorbereitung();
    ~EStVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;

    // "export.meta.finanzamtname": the tax office's name, or its number when
    // the name cannot be had.
    virtual void exportFinanzamtName(vemo::data::VEmOSteuerFallBase const* steuerfall, SimplyTypedMap* out);
    // "export.schluesselbereich.herstellerid": prefix + manufacturer id, or
    // one blank without id.
    virtual void exportHerstellerID(vemo::data::VEmOSteuerFallBase const* steuerfall, SimplyTypedMap* in,
                                    SimplyTypedMap* out);
    // The period text and its short form (the third and fourth character;
    // empty for a text shorter than three characters).
    virtual void exportVeranlagungszeitraumAlsJahr(vemo::data::Veranlagungszeitraum const& zeitraum,
                                                   SimplyTypedMap* out);
    // "export.steuernamen": surname and first name of the first taxpayer,
    // "und", those of the second, from the fields named in the input map.
    virtual void exportNamenSteuerpflichtige(BaseIntrusivePtr<DataSetServiceVEmODataImpl> service,
                                             SimplyTypedMap* in, SimplyTypedMap* out);
};

class AllocatorEStVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new EStVorbereitung(); }
};
