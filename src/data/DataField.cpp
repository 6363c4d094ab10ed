/*
 * Holds one form field: an id and a text fixed at construction, plus values that are filled in
 * later by setters. Each setter also raises a flag, and the matching getter throws
 * IllegalStateException while that flag is down. So a value has to be set, or asked for with its
 * has-method where there is one, before it is read.
 */
#include "data/DataField.h"

#include "util/IllegalStateException.h"

#include <vemo/util/StringUtils.h>

// All flags start as false, while the running form number starts at 1 and can be read straight
// away.
DataField::DataField(const std::string& id, const std::string& text)
    : m_id(id), m_text(text), m_mzi(0), m_mziSet(false), m_wertSet(false), m_sachbereichSet(false),
      m_kennzahlSet(false), m_lfdNrVordruck(1) {}

DataField::~DataField() {}

// Does not return, so a getter that calls it reaches its return statement just when the value is
// set. The format needs exactly one %s, which receives the id.
void DataField::throwNotSetUp(const char* format) const {
    // The named copy keeps the characters behind c_str() alive while the message is formatted.
    const std::string id = getId();
    throw IllegalStateException(vemo::util::getFormattedString(256, format, id.c_str()), __FILE__, __LINE__);
}

std::string DataField::getId() const { return m_id; }

unsigned DataField::getLfdNrVordruck() const { return m_lfdNrVordruck; }

std::string DataField::getText() const { return m_text; }

std::string DataField::getWert() const {
    if (!m_wertSet) {
        throwNotSetUp("Wert not set up for field with id=%s");
    }
    return m_wert;
}

std::string DataField::getSonderDruck() const {
    if (!m_wertSet) {
        throwNotSetUp("Wert not set up for field with id=%s");
    }
    return m_sonderDruck;
}

std::string DataField::getSachbereich() const {
    if (!m_sachbereichSet) {
        throwNotSetUp("Sachbereich not set up for field with id=%s");
    }
    return m_sachbereich;
}

std::string DataField::getKennzahl() const {
    if (!m_kennzahlSet) {
        throwNotSetUp("Kennzahl not set up for field with id=%s");
    }
    return m_kennzahl;
}

int DataField::getMzi() const {
    if (!m_mziSet) {
        throwNotSetUp("mzi not set up for field with id=%s");
    }
    return m_mzi;
}

// Lets a caller test first and avoid the exception of getMzi.
bool DataField::hasMzi() const { return m_mziSet; }

bool DataField::hasSachbereich() const { return m_sachbereichSet; }

bool DataField::hasKennzahl() const { return m_kennzahlSet; }

// The flag, not the number, marks the value as present: after setMzi(0), hasMzi() is true and
// getMzi() returns 0. There is no way back to unset.
void DataField::setMzi(int mzi) {
    m_mzi = mzi;
    m_mziSet = true;
}

// An empty string counts as set, so getWert then returns "" instead of throwing. A further call
// replaces the earlier value.
void DataField::setWert(const std::string& wert) {
    m_wert = wert;
    m_wertSet = true;
}

void DataField::setSachbereich(const std::string& sachbereich) {
    m_sachbereich = sachbereich;
    m_sachbereichSet = true;
}

void DataField::setKennzahl(const std::string& kennzahl) {
    m_kennzahl = kennzahl;
    m_kennzahlSet = true;
}

std::ostream& DataField::dump(std::ostream& out) const {
    dumpHeader(out, "DataField ");
    out << std::endl;
    out << "ID: " << getId() << std::endl;
    out << "LfdNrVordruck: " << getLfdNrVordruck() << std::endl;
    out << "Name: " << getText() << std::endl;
    out << "Wert: " << (m_wertSet ? getWert() : std::string("n/a")) << std::endl;
    out << "SonderDruck: " << getSonderDruck() << std::endl;
    out << "Sachbereich: " << (hasSachbereich() ? getSachbereich() : std::string("n/a")) << std::endl;
    out << "Kennzahl: " << (hasKennzahl() ? getKennzahl() : std::string("n/a")) << std::endl;
    out << "MZI: " << (hasMzi() ? vemo::util::int2String(getMzi()) : std::string("n/a")) << std::endl;
    return out;
}
