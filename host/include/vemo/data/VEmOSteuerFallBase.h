// Tax case (stand-in): a small in-memory case that a host or a test fills.
//
// Contract: the host creates the case, fills it through the setters and
// keeps it alive while the component reads it through a const pointer; the
// component never copies or deletes it. The accessors are virtual so that a
// host (or a test) may answer them differently.
//
// Field values: setFeldWert stores a value under a key; a key equal to a
// stored one (FeldSchluessel::istGleich) replaces that value in place.
// getFeldWerteIterator hands out a new iterator over the values in the order
// of their first insertion, standing on the first one; the case owns every
// iterator it handed out and deletes them with itself. The lookups
// (hasFeldWert, getFeldWert) compare normalised keys.
//
// Identity: getSteuerFallId holds identifier text, Unterfallart and period;
// getUnterfallart and getVeranlagungszeitraum answer from it.
#pragma once

#include "vemo/HostExport.h"
#include "vemo/data/DatenLieferant.h"
#include "vemo/data/FeldSchluessel.h"
#include "vemo/data/SteuerFallFeldWerteIterator.h"
#include "vemo/data/SteuerFallId.h"
#include "vemo/util/VemoDate.h"
#include "vemo/util/VemoTypedMap.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vemo {
namespace data {

class VEMOHOST_API VEmOSteuerFallBase {
public:
    static constexpr int STEUERTYP_ERKLAERUNG = 0;
    static constexpr int STEUERTYP_ANMELDUNG = 1;

    VEmOSteuerFallBase();
    virtual ~VEmOSteuerFallBase();
    VEmOSteuerFallBase(const VEmOSteuerFallBase&) = delete;
    VEmOSteuerFallBase& operator=(const VEmOSteuerFallBase&) = delete;

    // Identity.
    virtual const SteuerFallId& getSteuerFallId() const;
    void setSteuerFallId(const SteuerFallId& id) { id_ = id; }
    // Tax number, Ordnungsbegriff or VAT id (the identity's tax number).
    virtual const std::string& getIdentifikator() const;
    void setIdentifikator(const std::string& value) { id_.setSteuernummer(value); }
    virtual Unterfallart getUnterfallart() const;
    void setUnterfallart(const Unterfallart& value) { id_.setUnterfallart(value); }
    virtual const Veranlagungszeitraum& getVeranlagungszeitraum() const;
    void setVeranlagungszeitraum(const Veranlagungszeitraum& value) { id_.setVeranlagungszeitraum(value); }
    // STEUERTYP_ERKLAERUNG (0) or STEUERTYP_ANMELDUNG (1); others are unknown.
    virtual int getSteuerTyp() const;
    void setSteuerTyp(int value) { steuerTyp_ = value; }

    // Field values.
    void setFeldWert(const FeldSchluessel& key, const std::string& wert);
    size_t getAnzahlFeldWerte() const { return werte_.size(); }
    virtual SteuerFallFeldWerteIterator* getFeldWerteIterator() const;
    virtual bool hasFeldWert(unsigned untersachbereich, const std::string& feldkennung,
                             unsigned lfdNrVordruck, unsigned mzi) const;
    // The value when found is true; otherwise "" (a reference that stays
    // valid as long as the case is not changed).
    virtual const std::string& getFeldWert(bool& found, unsigned untersachbereich,
                                           const std::string& feldkennung, unsigned lfdNrVordruck,
                                           unsigned mzi) const;
    // The same without sub-area.
    const std::string& getFeldWert(bool& found, const std::string& feldkennung, unsigned lfdNrVordruck,
                                   unsigned mzi) const;
    virtual bool isKennzahlIgnoriert(const FeldSchluessel& key) const;
    void setKennzahlIgnoriert(const FeldSchluessel& key, bool ignoriert);

    // Parameters of the case.
    const util::VemoTypedMap& getParameter() const { return parameter_; }
    util::VemoTypedMap& getParameter() { return parameter_; }
    // A parameter of type string; false when absent or of another type.
    bool getStringParameter(const std::string& name, std::string& out) const;

    // Queries about the case.
    virtual bool istSigniert() const;
    void setSigniert(bool value) { signiert_ = value; }
    // Kind of dispatch; 2 counts as signed.
    virtual int getVersandart() const;
    void setVersandart(int value) { versandart_ = value; }
    virtual std::string getTransferTicket() const;
    void setTransferTicket(const std::string& value) { transferTicket_ = value; }
    virtual std::string getTestmerker() const;
    void setTestmerker(const std::string& value) { testmerker_ = value; }
    virtual std::string getHerstellerId() const;
    void setHerstellerId(const std::string& value) { herstellerId_ = value; }
    virtual std::string getCopyright() const;
    void setCopyright(const std::string& value) { copyright_ = value; }
    virtual std::string getProgrammVersion() const;
    void setProgrammVersion(const std::string& value) { programmVersion_ = value; }
    // True and a new date in out (the caller deletes it) when the time of
    // transmission is set; false and out = nullptr otherwise.
    virtual bool getUebermittlungsZeitpunkt(util::VemoDate*& out) const;
    void setUebermittlungsZeitpunkt(const util::VemoDate& value);
    void clearUebermittlungsZeitpunkt() { hatUebermittlungsZeitpunkt_ = false; }
    virtual DatenLieferant getDatenLieferant() const;
    void setDatenLieferant(const DatenLieferant& value) { datenLieferant_ = value; }
    virtual unsigned getFinanzamtNummer() const;
    void setFinanzamtNummer(unsigned value) { finanzamtNummer_ = value; }
    virtual std::string getVorgang() const;
    void setVorgang(const std::string& value) { vorgang_ = value; }
    virtual bool hatEmpfangsvollmacht() const;
    void setEmpfangsvollmacht(bool value) { empfangsvollmacht_ = value; }

private:
    friend class SteuerFallFeldWerteIteratorImpl;
    const std::pair<FeldSchluessel, std::string>* wertAt(size_t index) const;
    const std::string* findeWert(const FeldSchluessel& key) const;

    SteuerFallId id_;
    int steuerTyp_;
    std::vector<std::pair<FeldSchluessel, std::string>> werte_;
    std::map<FeldSchluessel, size_t> index_;
    std::set<FeldSchluessel> kennzahlIgnoriert_;
    mutable std::vector<std::unique_ptr<SteuerFallFeldWerteIterator>> iteratoren_;
    util::VemoTypedMap parameter_;
    bool signiert_;
    int versandart_;
    std::string transferTicket_;
    std::string testmerker_;
    std::string herstellerId_;
    std::string copyright_;
    std::string programmVersion_;
    bool hatUebermittlungsZeitpunkt_;
    util::VemoDate uebermittlungsZeitpunkt_;
    DatenLieferant datenLieferant_;
    unsigned finanzamtNummer_;
    std::string vorgang_;
    bool empfangsvollmacht_;
};

} // namespace data
} // namespace vemo
