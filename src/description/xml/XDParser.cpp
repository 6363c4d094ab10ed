#include "description/xml/XDParser.h"

#include "description/xml/XDAlternative.h"
#include "description/xml/XDAlternativen.h"
#include "description/xml/XDAngabe.h"
#include "description/xml/XDAufzaehlung.h"
#include "description/xml/XDBedingteVorlage.h"
#include "description/xml/XDBedingung.h"
#include "description/xml/XDBeobachter.h"
#include "description/xml/XDBlock.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDDatenIterator.h"
#include "description/xml/XDFeld.h"
#include "description/xml/XDFeldmenge.h"
#include "description/xml/XDFixierung.h"
#include "description/xml/XDFormatVorlagen.h"
#include "description/xml/XDIndex.h"
#include "description/xml/XDIndexierterBlock.h"
#include "description/xml/XDKomponente.h"
#include "description/xml/XDKonfiguration.h"
#include "description/xml/XDKonfigurationen.h"
#include "description/xml/XDLaufdaten.h"
#include "description/xml/XDLaufdatenBereich.h"
#include "description/xml/XDMehrfachangabe.h"
#include "description/xml/XDMehrspaltenbereich.h"
#include "description/xml/XDRegisterTagClass.h"
#include "description/xml/XDStatischerBlock.h"
#include "description/xml/XDStatischerInhalt.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/XDTextvariable.h"
#include "description/xml/XDUeberschrift.h"
#include "description/xml/XDVariable.h"
#include "description/xml/XDVorlage.h"
#include "description/xml/XDVorlagenTrigger.h"
#include "formatting/fixations/FormatFixationExternalCall.h"
#include "formatting/fixations/FormatFixationVariableDeclarations.h"
#include "formatting/fixations/FormatGenericFixation.h"
#include "util/PrintLog.h"
#include "util/XMLConfig.h"


using vemo::print::description::xml::XDIndexierterBlock;

const unsigned int XDParser::MAX_ELEMENT_DEPTH;

XDParser::XDParser() : m_textBytes(0) {}

XDParser::~XDParser() {}

void XDParser::registerDefaultClasses(XMLConfig& reader) {
    VEMOPRINT_TRACE_ENTER("XDParser::registerDefaultClasses");
    reader.registerClass(XD_TAG_NAME_vemoprint, &XDConfig::allocate, 1, nullptr);
    reader.registerClass(XD_TAG_NAME_fixierungen, &XDFixierung::allocate, 2, nullptr);
    reader.registerClass(XD_TAG_NAME_laufdatenbereich, &XDLaufdatenBereich::allocate, 3, nullptr);
    reader.registerClass(XD_TAG_NAME_laufdaten, &XDLaufdaten::allocate, 4, nullptr);
    reader.registerClass(XD_TAG_NAME_block, &XDBlock::allocate, 5, nullptr);
    reader.registerClass(XD_TAG_NAME_formatvorlagen, &XDFormatVorlagen::allocate, 6, nullptr);
    reader.registerClass(XD_TAG_NAME_vorlage, &XDVorlage::allocate, 7, nullptr);
    reader.registerClass(XD_TAG_NAME_feld, &XDFeld::allocate, 9, nullptr);
    reader.registerClass(XD_TAG_NAME_feldmenge, &XDFeldmenge::allocate, 10, nullptr);
    reader.registerClass(XD_TAG_NAME_alternativen, &XDAlternativen::allocate, 13, nullptr);
    reader.registerClass(XD_TAG_NAME_alternative, &XDAlternative::allocate, 14, nullptr);
    reader.registerClass(XD_TAG_NAME_bedingung, &XDBedingung::allocate, 15, nullptr);
    reader.registerClass(XD_TAG_NAME_bedingtevorlage, &XDBedingteVorlage::allocate, 17, nullptr);
    reader.registerClass(XD_TAG_NAME_dateniterator, &XDDatenIterator::allocate, 18, nullptr);
    reader.registerClass(XD_TAG_NAME_beobachter, &XDBeobachter::allocate, 19, nullptr);
    reader.registerClass(XD_TAG_NAME_registerclass, &XDRegisterTagClass::allocate, 20, nullptr);
    reader.registerClass(XD_TAG_NAME_statischerinhalt, &XDStatischerInhalt::allocate, 21, nullptr);
    reader.registerClass(XD_TAG_NAME_variable, &XDVariable::allocate, 23, nullptr);
    reader.registerClass(XD_TAG_NAME_textvariable, &XDTextvariable::allocate, 24, nullptr);
    reader.registerClass(XD_TAG_NAME_ausgabe, &FormatGenericFixation::allocate, 25, nullptr);
    reader.registerClass(XD_TAG_NAME_variablendeklarationen, &FormatFixationVariableDeclarations::allocate, 26,
                         nullptr);
    reader.registerClass(XD_TAG_NAME_fixierungsklasse, &FormatFixationExternalCall::allocate, 27, nullptr);
    reader.registerClass(XD_TAG_NAME_index, &XDIndex::allocate, 28, nullptr);
    reader.registerClass(XD_TAG_NAME_vorlagentrigger, &XDVorlagenTrigger::allocate, 29, nullptr);
    reader.registerClass(XD_TAG_NAME_konfigurationen, &XDKonfigurationen::allocate, 30, nullptr);
    reader.registerClass(XD_TAG_NAME_konfiguration, &XDKonfiguration::allocate, 31, nullptr);
    reader.registerClass(XD_TAG_NAME_komponente, &XDKomponente::allocate, 32, nullptr);
    reader.registerClass(XD_TAG_NAME_indexierterblock, &XDIndexierterBlock::allocate, 34, nullptr);
    reader.registerClass(XD_TAG_NAME_statischerinhaltmzi, &XDStatischerInhalt::allocate, 22, nullptr);
    reader.registerClass(XD_TAG_NAME_mehrspaltenbereich, &XDMehrspaltenbereich::allocate, 5, nullptr);
    reader.registerClass(XD_TAG_NAME_mehrfachangabe, &XDMehrfachangabe::allocate, 39, nullptr);
    reader.registerClass(XD_TAG_NAME_ueberschriftenfolge, &XDStatischerBlock::allocate, 36, nullptr);
    reader.registerClass(XD_TAG_NAME_statischerblock, &XDStatischerBlock::allocate, 36, nullptr);
    reader.registerClass(XD_TAG_NAME_aufzaehlung, &XDAufzaehlung::allocate, 36, nullptr);
    reader.registerClass(XD_TAG_NAME_ueberschrift, &XDUeberschrift::allocate, 37, nullptr);
    reader.registerClass(XD_TAG_NAME_text, &XDUeberschrift::allocate, 38, nullptr);
    reader.registerClass(XD_TAG_NAME_angabe, &XDAngabe::allocate, 9, nullptr);
    reader.registerClass(XD_TAG_NAME_vordruck, &XDIndexierterBlock::allocate, 34, nullptr);
    reader.registerClass(XD_TAG_NAME_mzi, &XDIndexierterBlock::allocate, 34, nullptr);
    reader.registerClass(XD_TAG_NAME_mehrfachblock, &XDIndexierterBlock::allocate, 34, nullptr);
    reader.registerClass(XD_TAG_NAME_untersachbereich, &XDIndexierterBlock::allocate, 34, nullptr);
    VEMOPRINT_TRACE_LEAVE("XDParser::registerDefaultClasses");
}

void XDParser::preParseInit(XMLConfig& reader) {
    VEMOPRINT_TRACE_ENTER("XDParser::preParseInit");
    VEMOPRINT_LOGTEXT_DEBUG(std::string("Registrierung der XML Objekte"));
    registerDefaultClasses(reader);
    VEMOPRINT_TRACE_LEAVE("XDParser::preParseInit");
}

void XDParser::parseString(const std::string& xml, const std::string& encoding) {
    VEMOPRINT_TRACE_ENTER("XDParser::parseString");
    boost::shared_ptr<XMLConfigObject> root;
    {
        XMLConfig reader;
        preParseInit(reader);
        root = reader.parseString(xml, encoding);
    }
    m_root.swap(root);
    m_textBytes = xml.size();
    VEMOPRINT_TRACE_LEAVE("XDParser::parseString");
}

XDConfig* XDParser::getConfigurationRoot() { return dynamic_cast<XDConfig*>(m_root.get()); }
