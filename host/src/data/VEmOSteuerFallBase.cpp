/*
 * Keeps the data of a tax case: its identity, its field values and its transmission details. Field
 * values live in werte_ in the order of first insertion, and index_ maps each key to its position
 * there. Lookups go through index_, while iterators walk werte_ by position. The two containers
 * must change together, and setFeldWert is where that happens.
 */
#include "vemo/data/VEmOSteuerFallBase.h"

namespace vemo {
namespace data {

// Iterator over the case's values by position; reads through the case, so
// values added later are seen and nothing dangles while the case lives.
class SteuerFallFeldWerteIteratorImpl : public SteuerFallFeldWerteIterator {
public:
    explicit SteuerFallFeldWerteIteratorImpl(const VEmOSteuerFallBase* fall) : fall_(fall), index_(0) {}

    bool isValid() const override { return fall_->wertAt(index_) != nullptr; }

    // Stops one past the last value. With two values the index rests at 2; if a third is added
    // later, the iterator becomes valid again and points to it.
    void next() override {
        if (isValid())
            ++index_;
    }

    std::string getFeldkennung() const override {
        const auto* wert = fall_->wertAt(index_);
        return wert != nullptr ? wert->first.getFeldkennung() : std::string();
    }

    FeldSchluessel getFeldSchluessel() const override {
        const auto* wert = fall_->wertAt(index_);
        return wert != nullptr ? wert->first : FeldSchluessel();
    }

    // A position past the end gives "", just as an empty value does; isValid tells them apart.
    std::string getWert() const override {
        const auto* wert = fall_->wertAt(index_);
        return wert != nullptr ? wert->second : std::string();
    }

private:
    const VEmOSteuerFallBase* fall_;
    size_t index_;
};

namespace {

// Static, so that getFeldWert can return a reference even when there is no value.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

} // namespace

VEmOSteuerFallBase::VEmOSteuerFallBase()
    : steuerTyp_(STEUERTYP_ERKLAERUNG), signiert_(false), versandart_(0), hatUebermittlungsZeitpunkt_(false),
      finanzamtNummer_(0), empfangsvollmacht_(false) {}

VEmOSteuerFallBase::~VEmOSteuerFallBase() = default;

const SteuerFallId& VEmOSteuerFallBase::getSteuerFallId() const { return id_; }
const std::string& VEmOSteuerFallBase::getIdentifikator() const { return id_.getSteuernummer(); }
Unterfallart VEmOSteuerFallBase::getUnterfallart() const { return id_.getUnterfallart(); }
const Veranlagungszeitraum& VEmOSteuerFallBase::getVeranlagungszeitraum() const {
    return id_.getVeranlagungszeitraum();
}
int VEmOSteuerFallBase::getSteuerTyp() const { return steuerTyp_; }

// Overwriting keeps the position and the key first stored: after setting A, B and A again, the
// order is still A, B, with the new value for A.
void VEmOSteuerFallBase::setFeldWert(const FeldSchluessel& key, const std::string& wert) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        werte_[it->second].second = wert;
        return;
    }
    // The size before the append is the new entry's position, so this line must come before
    // emplace_back.
    index_.emplace(key, werte_.size());
    werte_.emplace_back(key, wert);
}

// The pointer leads into werte_, and adding a new key may move the entries; use it before the next
// setFeldWert. The same holds for findeWert and for references from getFeldWert.
const std::pair<FeldSchluessel, std::string>* VEmOSteuerFallBase::wertAt(size_t index) const {
    return index < werte_.size() ? &werte_[index] : nullptr;
}

const std::string* VEmOSteuerFallBase::findeWert(const FeldSchluessel& key) const {
    auto it = index_.find(key);
    return it != index_.end() ? &werte_[it->second].second : nullptr;
}

// The case keeps the iterator in iteratoren_, so callers must not delete it or use it after the
// case is gone. Each call adds another one.
SteuerFallFeldWerteIterator* VEmOSteuerFallBase::getFeldWerteIterator() const {
    iteratoren_.emplace_back(new SteuerFallFeldWerteIteratorImpl(this));
    return iteratoren_.back().get();
}

bool VEmOSteuerFallBase::hasFeldWert(unsigned untersachbereich, const std::string& feldkennung,
                                     unsigned lfdNrVordruck, unsigned mzi) const {
    bool found = false;
    getFeldWert(found, untersachbereich, feldkennung, lfdNrVordruck, mzi);
    return found;
}

// Only found separates a missing value from one stored as empty text, since both return "".
const std::string& VEmOSteuerFallBase::getFeldWert(bool& found, unsigned untersachbereich,
                                                   const std::string& feldkennung, unsigned lfdNrVordruck,
                                                   unsigned mzi) const {
    const std::string* wert =
        findeWert(FeldSchluessel(feldkennung, lfdNrVordruck, static_cast<int>(mzi), untersachbereich));
    found = wert != nullptr;
    return found ? *wert : emptyText();
}

const std::string& VEmOSteuerFallBase::getFeldWert(bool& found, const std::string& feldkennung,
                                                   unsigned lfdNrVordruck, unsigned mzi) const {
    // Untersachbereich 0 means that none is given.
    return getFeldWert(found, 0, feldkennung, lfdNrVordruck, mzi);
}

bool VEmOSteuerFallBase::isKennzahlIgnoriert(const FeldSchluessel& key) const {
    return kennzahlIgnoriert_.count(key) != 0;
}

// Marks the key only; its value stays in werte_ and can still be read and iterated.
void VEmOSteuerFallBase::setKennzahlIgnoriert(const FeldSchluessel& key, bool ignoriert) {
    if (ignoriert)
        kennzahlIgnoriert_.insert(key);
    else
        kennzahlIgnoriert_.erase(key);
}

bool VEmOSteuerFallBase::getStringParameter(const std::string& name, std::string& out) const {
    return parameter_.get<std::string>(name, out);
}

bool VEmOSteuerFallBase::istSigniert() const { return signiert_; }
int VEmOSteuerFallBase::getVersandart() const { return versandart_; }
std::string VEmOSteuerFallBase::getTransferTicket() const { return transferTicket_; }
std::string VEmOSteuerFallBase::getTestmerker() const { return testmerker_; }
std::string VEmOSteuerFallBase::getHerstellerId() const { return herstellerId_; }
std::string VEmOSteuerFallBase::getCopyright() const { return copyright_; }
std::string VEmOSteuerFallBase::getProgrammVersion() const { return programmVersion_; }

bool VEmOSteuerFallBase::getUebermittlungsZeitpunkt(util::VemoDate*& out) const {
    if (!hatUebermittlungsZeitpunkt_) {
        out = nullptr;
        return false;
    }
    // The caller receives a copy of its own and must delete it; later changes to the case do not
    // reach it.
    out = new util::VemoDate(uebermittlungsZeitpunkt_);
    return true;
}

// Sets the flag together with the value, because the getter reports no time until the flag is set.
void VEmOSteuerFallBase::setUebermittlungsZeitpunkt(const util::VemoDate& value) {
    uebermittlungsZeitpunkt_ = value;
    hatUebermittlungsZeitpunkt_ = true;
}

DatenLieferant VEmOSteuerFallBase::getDatenLieferant() const { return datenLieferant_; }
unsigned VEmOSteuerFallBase::getFinanzamtNummer() const { return finanzamtNummer_; }
std::string VEmOSteuerFallBase::getVorgang() const { return vorgang_; }
bool VEmOSteuerFallBase::hatEmpfangsvollmacht() const { return empfangsvollmacht_; }

} // namespace data
} // namespace vemo
