// The older per-field interface: id, value, form number, MZI, Sachbereich,
// Kennzahl, Sonderdruck and field format of one field.
//
// Contract: the getters of unset values throw IllegalStateException; the
// setters mark their value set. getFeldFormat is the subclass's; the only
// implementation is the read-only view DataItemDataField.
#pragma once

#include "util/BaseObject.h"

#include <vemo/vemobasis/FeldFormat.h>

#include <cstdint>
#include <ostream>
#include <string>

class DataField : public BaseObject {
public:
    DataField(const std::string& id, const std::string& text);
    ~DataField() override;

    std::ostream& dump(std::ostream& out) const override;
    virtual std::string getId() const;
    virtual unsigned getLfdNrVordruck() const;
    virtual std::string getText() const;
    virtual std::string getWert() const;
    virtual std::string getSonderDruck() const;
    virtual std::string getSachbereich() const;
    virtual std::string getKennzahl() const;
    virtual int getMzi() const;
    virtual bool hasMzi() const;
    virtual bool hasSachbereich() const;
    virtual bool hasKennzahl() const;
    virtual void setMzi(int mzi);
    virtual void setWert(const std::string& wert);
    virtual void setSachbereich(const std::string& sachbereich);
    virtual void setKennzahl(const std::string& kennzahl);
    virtual vemo::vemobasis::FeldFormatPtr getFeldFormat() const = 0;

private:
    void throwNotSetUp(const char* format) const;

    std::string m_id;
    std::string m_text;
    int32_t m_mzi;
    bool m_mziSet;
    bool m_wertSet;
    std::string m_wert;
    bool m_sachbereichSet;
    std::string m_sachbereich;
    bool m_kennzahlSet;
    std::string m_kennzahl;
    uint32_t m_lfdNrVordruck;
    std::string m_sonderDruck;
};
