// Names of the tags and attributes of the page-description language, and the
// encoding in which page descriptions are parsed.
//
// Contract: exported std::string constants, constructed when the library is
// loaded and never changed. Do not read them from static initializers of
// other translation units (their construction order is unspecified).
#pragma once

#include "util/Export.h"

#include <string>

// Tag names, in the order of registration.
extern VEMOPRINT_API const std::string XD_TAG_NAME_vemoprint;
extern VEMOPRINT_API const std::string XD_TAG_NAME_fixierungen;
extern VEMOPRINT_API const std::string XD_TAG_NAME_laufdatenbereich;
extern VEMOPRINT_API const std::string XD_TAG_NAME_laufdaten;
extern VEMOPRINT_API const std::string XD_TAG_NAME_block;
extern VEMOPRINT_API const std::string XD_TAG_NAME_formatvorlagen;
extern VEMOPRINT_API const std::string XD_TAG_NAME_vorlage;
extern VEMOPRINT_API const std::string XD_TAG_NAME_feld;
extern VEMOPRINT_API const std::string XD_TAG_NAME_feldmenge;
extern VEMOPRINT_API const std::string XD_TAG_NAME_alternativen;
extern VEMOPRINT_API const std::string XD_TAG_NAME_alternative;
extern VEMOPRINT_API const std::string XD_TAG_NAME_bedingung;
extern VEMOPRINT_API const std::string XD_TAG_NAME_bedingtevorlage;
extern VEMOPRINT_API const std::string XD_TAG_NAME_dateniterator;
extern VEMOPRINT_API const std::string XD_TAG_NAME_beobachter;
extern VEMOPRINT_API const std::string XD_TAG_NAME_registerclass; // "registrierklasse"
extern VEMOPRINT_API const std::string XD_TAG_NAME_statischerinhalt;
extern VEMOPRINT_API const std::string XD_TAG_NAME_variable;
extern VEMOPRINT_API const std::string XD_TAG_NAME_textvariable;
extern VEMOPRINT_API const std::string XD_TAG_NAME_ausgabe;
extern VEMOPRINT_API const std::string XD_TAG_NAME_variablendeklarationen; // "globalevariablen"
extern VEMOPRINT_API const std::string XD_TAG_NAME_fixierungsklasse;
extern VEMOPRINT_API const std::string XD_TAG_NAME_index;
extern VEMOPRINT_API const std::string XD_TAG_NAME_vorlagentrigger;
extern VEMOPRINT_API const std::string XD_TAG_NAME_konfigurationen;
extern VEMOPRINT_API const std::string XD_TAG_NAME_konfiguration;
extern VEMOPRINT_API const std::string XD_TAG_NAME_komponente;
extern VEMOPRINT_API const std::string XD_TAG_NAME_indexierterblock;
extern VEMOPRINT_API const std::string XD_TAG_NAME_statischerinhaltmzi;
extern VEMOPRINT_API const std::string XD_TAG_NAME_mehrspaltenbereich;
extern VEMOPRINT_API const std::string XD_TAG_NAME_mehrfachangabe;
extern VEMOPRINT_API const std::string XD_TAG_NAME_ueberschriftenfolge;
extern VEMOPRINT_API const std::string XD_TAG_NAME_statischerblock;
extern VEMOPRINT_API const std::string XD_TAG_NAME_aufzaehlung;
extern VEMOPRINT_API const std::string XD_TAG_NAME_ueberschrift;
extern VEMOPRINT_API const std::string XD_TAG_NAME_text;
extern VEMOPRINT_API const std::string XD_TAG_NAME_angabe;
extern VEMOPRINT_API const std::string XD_TAG_NAME_vordruck;
extern VEMOPRINT_API const std::string XD_TAG_NAME_mzi;
extern VEMOPRINT_API const std::string XD_TAG_NAME_mehrfachblock;
extern VEMOPRINT_API const std::string XD_TAG_NAME_untersachbereich;

// Attribute names.
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_textbody; // "__textbody"
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_feldref;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_typ;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_fontgroesse;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_ausrichtung;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_wertref;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_paramref;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_vorlageref; // "vorlageRef"
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_ids;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_text;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_blockindex;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_auswerten;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_klasse;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_classname; // "klassenname"
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_elementname;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_tagid; // "__tagid"
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_varname;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_varstringwert;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_lokalevariablen;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_exportvariablen;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_wert;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_substitute;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_indexgroesse;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_updatestrategie;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_selectstrategie;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_beginaufruf;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_endeaufruf;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_klienten;
extern VEMOPRINT_API const std::string XD_TAG_ATTRIBUTE_position;

// Encoding passed to the page-description parser: "ISO-8859-15".
extern VEMOPRINT_API const std::string VEMOPRINT_XML_ENCODING_DEFAULT;
