// Read-only DataField view of one data item: every getter reads one item
// property anew (absent: "" or 0).
//
// Contract: never writes the item. getText, setMzi, setSachbereich and
// setKennzahl throw UnsupportedOperationException; setWert stores into the
// DataField part only, which no getter of the view reads. getId equals
// getKennung.
#pragma once

#include "data/AbstractDataItem.h"
#include "data/DataField.h"
#include "util/BaseIntrusivePtr.h"

class DataItemDataField : public DataField {
public:
    explicit DataItemDataField(BaseIntrusivePtr<AbstractDataItem> item);
    ~DataItemDataField() override;

    std::ostream& dump(std::ostream& out) const override;
    std::string getId() const override;
    unsigned getLfdNrVordruck() const override;
    std::string getText() const override;
    std::string getWert() const override;
    std::string getSonderDruck() const override;
    std::string getSachbereich() const override;
    std::string getKennzahl() const override;
    int getMzi() const override;
    bool hasMzi() const override;
    bool hasSachbereich() const override;
    bool hasKennzahl() const override;
    void setMzi(int mzi) override;
    void setSachbereich(const std::string& sachbereich) override;
    void setKennzahl(const std::string& kennzahl) override;
    vemo::vemobasis::FeldFormatPtr getFeldFormat() const override;

    virtual std::string getKennung() const;
    virtual unsigned getUntersachbereich() const;
    virtual bool hasUntersachbereich() const;
    virtual BaseIntrusivePtr<AbstractDataItem> getDataItem();

private:
    std::string getString(const std::string& name) const;
    [[noreturn]] void refuse() const;

    BaseIntrusivePtr<AbstractDataItem> m_item;
};
