// Declaration case (stand-in): a tax case with the kind of its identifier,
// a Telenummer and a yes/no text. Its tax type is STEUERTYP_ERKLAERUNG.
#pragma once

#include "vemo/data/VEmOSteuerFallBase.h"

namespace vemo {
namespace data {

class VEMOHOST_API VEmOErklSteuerFall : public VEmOSteuerFallBase {
public:
    static constexpr const char* IDENTIFIKATOR_STEUERNUMMER = "S";
    static constexpr const char* IDENTIFIKATOR_ORDNUNGSBEGRIFF = "O";

    VEmOErklSteuerFall();
    ~VEmOErklSteuerFall() override;

    // "S" (tax number), "O" (Ordnungsbegriff); anything else: neither.
    virtual std::string getIdentifikatorArt() const;
    void setIdentifikatorArt(const std::string& value) { identifikatorArt_ = value; }
    virtual std::string getTelenummer() const;
    void setTelenummer(const std::string& value) { telenummer_ = value; }
    // "ja" or "nein" as the case holds it (any text is kept).
    virtual std::string getJaNeinText() const;
    void setJaNeinText(const std::string& value) { jaNeinText_ = value; }

private:
    std::string identifikatorArt_;
    std::string telenummer_;
    std::string jaNeinText_;
};

} // namespace data
} // namespace vemo
