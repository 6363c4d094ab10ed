#include "data/DataItemDataField.h"

#include "data/vemodata/DataItemSetVEmOData.h"
#include "util/UnsupportedOperationException.h"

using vemo::util::VemoTypedMap;

namespace {
const char* const NICHT_UNTERSTUETZT = "Methode wird mit dem neuen API nicht mehr unterstuetzt";

const VemoTypedMap& propertiesOf(const BaseIntrusivePtr<AbstractDataItem>& item) {
    static const VemoTypedMap empty;
    return item.isNull() ? empty : item->getProperties();
}
} // namespace

namespace {

const std::string& unbenutzt() {
    static const std::string text("sollte nicht benutzt werden");
    return text;
}

} // namespace

DataItemDataField::DataItemDataField(BaseIntrusivePtr<AbstractDataItem> item)
    : DataField(unbenutzt(), unbenutzt()), m_item(item) {}

DataItemDataField::~DataItemDataField() {}

void DataItemDataField::refuse() const { throw UnsupportedOperationException(NICHT_UNTERSTUETZT, __FILE__, __LINE__); }

std::string DataItemDataField::getString(const std::string& name) const {
    std::string value;
    propertiesOf(m_item).get(name, value);
    return value;
}

std::string DataItemDataField::getId() const { return getKennung(); }

std::string DataItemDataField::getKennung() const { return getString(DataItemSetVEmOData::PROPERTY_FELDKENNUNG); }

unsigned DataItemDataField::getLfdNrVordruck() const {
    unsigned value = 0;
    propertiesOf(m_item).get(DataItemSetVEmOData::PROPERTY_LFDNR_VORDRUCK, value);
    return value;
}

std::string DataItemDataField::getText() const { refuse(); }

std::string DataItemDataField::getWert() const { return getString(DataItemSetVEmOData::PROPERTY_WERT); }

std::string DataItemDataField::getSonderDruck() const { return getString(DataItemSetVEmOData::PROPERTY_SONDERDRUCK); }

std::string DataItemDataField::getSachbereich() const { return getString(DataItemSetVEmOData::PROPERTY_SACHBEREICH); }

std::string DataItemDataField::getKennzahl() const { return getString(DataItemSetVEmOData::PROPERTY_KENNZAHL); }

int DataItemDataField::getMzi() const {
    int value = 0;
    propertiesOf(m_item).get(DataItemSetVEmOData::PROPERTY_MZI, value);
    return value;
}

bool DataItemDataField::hasMzi() const {
    int value = 0;
    return propertiesOf(m_item).get(DataItemSetVEmOData::PROPERTY_MZI, value) && value > 0;
}

bool DataItemDataField::hasSachbereich() const { return !getString(DataItemSetVEmOData::PROPERTY_SACHBEREICH).empty(); }

bool DataItemDataField::hasKennzahl() const { return !getString(DataItemSetVEmOData::PROPERTY_KENNZAHL).empty(); }

void DataItemDataField::setMzi(int) { refuse(); }

void DataItemDataField::setSachbereich(const std::string&) { refuse(); }

void DataItemDataField::setKennzahl(const std::string&) { refuse(); }

vemo::vemobasis::FeldFormatPtr DataItemDataField::getFeldFormat() const {
    vemo::vemobasis::FeldFormatPtr format;
    propertiesOf(m_item).get(DataItemSetVEmOData::PROPERTY_FELDFORMAT, format);
    return format;
}

unsigned DataItemDataField::getUntersachbereich() const {
    unsigned value = 0;
    propertiesOf(m_item).get(DataItemSetVEmOData::PROPERTY_UNTERSACHBEREICH, value);
    return value;
}

bool DataItemDataField::hasUntersachbereich() const { return getUntersachbereich() != 0; }

BaseIntrusivePtr<AbstractDataItem> DataItemDataField::getDataItem() { return m_item; }

std::ostream& DataItemDataField::dump(std::ostream& out) const {
    dumpHeader(out, "DataItemDataField");
    out << std::endl;
    out << "\tId:\t\t" << getId() << std::endl;
    out << "\tKennung:\t" << getKennung() << std::endl;
    out << "\tLfdNrVordruck:\t" << getLfdNrVordruck() << std::endl;
    out << "\tWert:\t" << getWert() << std::endl;
    out << "\tSonderDruck:\t" << getSonderDruck() << std::endl;
    out << "\tSachbereich:\t" << getSachbereich() << std::endl;
    out << "\tUntersachbereich:\t" << getUntersachbereich() << std::endl;
    out << "\tMZI:\t" << getMzi() << std::endl;
    out << "\tText: **NICHT MEHR UNTERSTUETZT IN VEMOPRINT**" << std::endl;
    return out;
}
