// Fixation of advance returns (including the kinds "KapEStA" and
// "KapEStInvStG"): the common exports of BaseFixation, the taxpayers' names,
// the tax number, up to three numbered sender blocks whose roles depend on
// the sub-case kind, the registration type and period and the tax office's
// name. A debtor with a foreign postcode gets it printed in block 1 ".plz".
//
// Contract: as FormatFixationExternalClass. evaluate() refuses (FATAL line,
// nothing exported) without data-set service, case or global variables and
// for a case that is not an advance-return case. The FELD_* constants are
// the field ids of the case that the sender blocks read. No state;
// exceptions of the host or of BaseFixation pass through.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

#include <list>
#include <string>

// A declaration is enough, as this header uses the type only through pointers. Code that calls
// methods on the maps has to include util/SimplyTypedMap.h itself, as the .cpp does.
class SimplyTypedMap;

namespace vemo {
namespace print {
namespace businesslogic {
namespace anmst {
namespace fixations {

// The constants have to stay public: a free function in the .cpp, which is not a member, reads the
// debtor's postcode id through the class name. The object has no data members of its own, so
// several evaluations with one instance do not influence each other through it.
class AnmStVorbereitung : public FormatFixationExternalClass {
public:
    // The constants are only declared here and get their texts in the .cpp. A new one needs an
    // entry in both places, otherwise its use ends in a link error; a changed text does not force
    // users of this header to recompile.
    static const std::string FELD_ANMST_EDS_TYP;
    static const std::string FELD_ANMST_EDS_TYP_VERSION;
    static const std::string FELD_ANMST_DATENLIEFERANT_NAME;
    static const std::string FELD_ANMST_DATENLIEFERANT_STRASSE;
    static const std::string FELD_ANMST_DATENLIEFERANT_PLZ;
    static const std::string FELD_ANMST_DATENLIEFERANT_ORT;
    static const std::string FELD_ANMST_DATENLIEFERANT_TELEFON;
    static const std::string FELD_ANMST_DATENLIEFERANT_EMAIL;
    static const std::string FELD_ANMST_ERSTELLUNGS_DATUM;
    // Adviser ids for kinds other than "KapEStA" and "KapEStInvStG". The adviser is the last party
    // to be exported and takes block 3, or block 2 if there is no entrepreneur.
    static const std::string FELD_ANMST_BERATER_BEZEICHNUNG;
    static const std::string FELD_ANMST_BERATER_VORNAME;
    static const std::string FELD_ANMST_BERATER_NACHNAME;
    static const std::string FELD_ANMST_BERATER_NAMENSVORSATZ;
    static const std::string FELD_ANMST_BERATER_NAMENSZUSATZ;
    static const std::string FELD_ANMST_BERATER_STRASSE;
    static const std::string FELD_ANMST_BERATER_HAUSNUMMER;
    static const std::string FELD_ANMST_BERATER_HSNR_ZUSATZ;
    static const std::string FELD_ANMST_BERATER_ANSCHRIFTEN_ZUSATZ;
    static const std::string FELD_ANMST_BERATER_ORT;
    static const std::string FELD_ANMST_BERATER_PLZ;
    static const std::string FELD_ANMST_BERATER_AUSLANDS_PLZ;
    static const std::string FELD_ANMST_BERATER_LAND;
    static const std::string FELD_ANMST_BERATER_POSTFACH;
    static const std::string FELD_ANMST_BERATER_POSTFACH_ORT;
    static const std::string FELD_ANMST_BERATER_POSTFACH_PLZ;
    static const std::string FELD_ANMST_BERATER_GROSSKUNDEN_PLZ;
    static const std::string FELD_ANMST_BERATER_TELEFON;
    static const std::string FELD_ANMST_BERATER_EMAIL;
    // Entrepreneur ids, read in the same branch as the adviser group above. This party is offered
    // block 2, after the data supplier.
    static const std::string FELD_ANMST_UNTERNEHMER_BEZEICHNUNG;
    static const std::string FELD_ANMST_UNTERNEHMER_VORNAME;
    static const std::string FELD_ANMST_UNTERNEHMER_NACHNAME;
    static const std::string FELD_ANMST_UNTERNEHMER_NAMENSVORSATZ;
    static const std::string FELD_ANMST_UNTERNEHMER_NAMENSZUSATZ;
    static const std::string FELD_ANMST_UNTERNEHMER_STRASSE;
    static const std::string FELD_ANMST_UNTERNEHMER_HAUSNUMMER;
    static const std::string FELD_ANMST_UNTERNEHMER_HSNR_ZUSATZ;
    static const std::string FELD_ANMST_UNTERNEHMER_ANSCHRIFTEN_ZUSATZ;
    static const std::string FELD_ANMST_UNTERNEHMER_ORT;
    static const std::string FELD_ANMST_UNTERNEHMER_PLZ;
    static const std::string FELD_ANMST_UNTERNEHMER_AUSLANDS_PLZ;
    static const std::string FELD_ANMST_UNTERNEHMER_LAND;
    static const std::string FELD_ANMST_UNTERNEHMER_POSTFACH;
    static const std::string FELD_ANMST_UNTERNEHMER_POSTFACH_ORT;
    static const std::string FELD_ANMST_UNTERNEHMER_POSTFACH_PLZ;
    static const std::string FELD_ANMST_UNTERNEHMER_GROSSKUNDEN_PLZ;
    static const std::string FELD_ANMST_UNTERNEHMER_TELEFON;
    static const std::string FELD_ANMST_UNTERNEHMER_EMAIL;
    static const std::string FELD_ANMST_MANDANT_NAME;
    static const std::string FELD_ANMST_MANDANT_VORNAME;
    static const std::string FELD_ANMST_MANDANT_NUMMER;
    static const std::string FELD_ANMST_MANDANT_BEARBEITER_KENNZEICHEN;
    // Adviser ids for the kind "KapEStA". They must not be mixed with the FELD_ANMST group, whose
    // texts differ in case and in part of the wording, so a lookup with the wrong group would
    // search for another id.
    static const std::string FELD_KAPESTA_BERATER_BEZEICHNUNG;
    static const std::string FELD_KAPESTA_BERATER_VORNAME;
    static const std::string FELD_KAPESTA_BERATER_NACHNAME;
    static const std::string FELD_KAPESTA_BERATER_STRASSE;
    static const std::string FELD_KAPESTA_BERATER_HAUSNUMMER;
    static const std::string FELD_KAPESTA_BERATER_HSNR_ZUSATZ;
    static const std::string FELD_KAPESTA_BERATER_ORT;
    static const std::string FELD_KAPESTA_BERATER_PLZ;
    static const std::string FELD_KAPESTA_BERATER_TELEFON;
    static const std::string FELD_KAPESTA_BERATER_EMAIL;
    // Debtor ids for "KapEStA"; this party is offered block 1. The postcode id has a second use:
    // only if the case has no such field can the foreign postcode take its place.
    static const std::string FELD_KAPESTA_SCHULDNER_NAME;
    static const std::string FELD_KAPESTA_SCHULDNER_STRASSE;
    static const std::string FELD_KAPESTA_SCHULDNER_HAUSNUMMER;
    static const std::string FELD_KAPESTA_SCHULDNER_HSNR_ZUSATZ;
    static const std::string FELD_KAPESTA_SCHULDNER_ORT;
    static const std::string FELD_KAPESTA_SCHULDNER_PLZ;
    static const std::string FELD_KAPESTA_SCHULDNER_TELEFON;
    static const std::string FELD_KAPESTA_SCHULDNER_EMAIL;
    // Adviser ids for "KapEStInvStG". The texts are at present equal to the "KapEStA" ones, but
    // the code picks the group by kind, so the two can be changed separately.
    static const std::string FELD_KAPESTIN_BERATER_BEZEICHNUNG;
    static const std::string FELD_KAPESTIN_BERATER_VORNAME;
    static const std::string FELD_KAPESTIN_BERATER_NACHNAME;
    static const std::string FELD_KAPESTIN_BERATER_STRASSE;
    static const std::string FELD_KAPESTIN_BERATER_HAUSNUMMER;
    static const std::string FELD_KAPESTIN_BERATER_HSNR_ZUSATZ;
    static const std::string FELD_KAPESTIN_BERATER_ORT;
    static const std::string FELD_KAPESTIN_BERATER_PLZ;
    static const std::string FELD_KAPESTIN_BERATER_TELEFON;
    static const std::string FELD_KAPESTIN_BERATER_EMAIL;
    // Representative ids for "KapEStInvStG", offered block 1. In the sender export the company is
    // the third name argument, after first name and surname, although it is declared first here.
    static const std::string FELD_KAPESTIN_VERTRETER_KAPITALGESELLSCHAFT;
    static const std::string FELD_KAPESTIN_VERTRETER_VORNAME;
    static const std::string FELD_KAPESTIN_VERTRETER_NACHNAME;
    static const std::string FELD_KAPESTIN_VERTRETER_STRASSE;
    static const std::string FELD_KAPESTIN_VERTRETER_HAUSNUMMER;
    static const std::string FELD_KAPESTIN_VERTRETER_HSNR_ZUSATZ;
    static const std::string FELD_KAPESTIN_VERTRETER_ORT;
    static const std::string FELD_KAPESTIN_VERTRETER_PLZ;
    static const std::string FELD_KAPESTIN_VERTRETER_TELEFON;
    static const std::string FELD_KAPESTIN_VERTRETER_EMAIL;
    static const std::string FELD_KAPESTIN_GESELLSCHAFT_NAME;
    static const std::string FELD_KAPESTIN_GESELLSCHAFT_STRASSE;
    static const std::string FELD_KAPESTIN_GESELLSCHAFT_HAUSNUMMER;
    static const std::string FELD_KAPESTIN_GESELLSCHAFT_HSNR_ZUSATZ;
    static const std::string FELD_KAPESTIN_GESELLSCHAFT_ORT;
    static const std::string FELD_KAPESTIN_GESELLSCHAFT_PLZ;
    static const std::string FELD_KAPESTIN_GESELLSCHAFT_TELEFON;
    static const std::string FELD_KAPESTIN_GESELLSCHAFT_EMAIL;

    AnmStVorbereitung();
    ~AnmStVorbereitung() override;

    // The list is taken by value, so the caller's list is not changed. Results go to out; in
    // supplies the headings, which stay empty if in is null. A refusal is not visible to the
    // caller through a return value or an exception of this method's own: it simply returns before
    // the first export.
    void evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    // Does not use state and releases nothing, as evaluate() leaves nothing behind in the object.
    void finalize(FormatState* state) override;
};

// Factory that lets code create the fixation through the ObjectAllocator interface without naming
// the concrete class.
class AllocatorAnmStVorbereitung : public ObjectAllocator {
public:
    // Each call gives a new object and keeps no pointer to it, so responsibility for its lifetime
    // passes to the caller.
    BaseObject* allocate() override { return new AnmStVorbereitung(); }
};

} // namespace fixations
} // namespace anmst
} // namespace businesslogic
} // namespace print
} // namespace vemo
