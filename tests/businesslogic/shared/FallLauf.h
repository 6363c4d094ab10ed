// A fixation run over a stand-in tax case: an engine state with the root
// context, the case's data item set and the data-set service, input and
// output maps, and readers for the results.
#pragma once

#include "businesslogic/BusinessLogicTestSupport.h"
#include "formatting/finder/FinderTestSupport.h"

#include "data/AbstractDataItemSet.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "formatting/fixations/FormatFixationExternalClass.h"
#include "support/LogLineSupport.h"
#include "util/BasicIterator.h"
#include "util/LiteralText.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/VEmOAnmeldeSteuerFall.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/VEmOSteuerFallBase.h>

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>

namespace kindtest {

const char* const UNSET = "<unset>";

// A case with Unterfallart and period set (the case's data item set needs
// both): by default Unterfallart 10 and the year 2011.
template <class C>
class MitGrunddaten : public C {
public:
    MitGrunddaten() {
        this->setUnterfallart(vemo::data::Unterfallart(10));
        this->setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2011));
    }
};
typedef MitGrunddaten<vemo::data::VEmOErklSteuerFall> TestFall;
typedef MitGrunddaten<vemo::data::VEmOAnmeldeSteuerFall> TestAnmeldung;

class FallLauf {
public:
    // withService false: no data-set service is registered.
    explicit FallLauf(const vemo::data::VEmOSteuerFallBase* fall, bool withService = true)
        : in(new SimplyTypedMap()), out(new SimplyTypedMap()) {
        if (fall != nullptr) {
            BaseIntrusivePtr<DataItemSetId> setId(new DataItemSetIdSteuerfall(fall));
            BaseIntrusivePtr<DataItemSetFactoryVEmOData> factory(new DataItemSetFactoryVEmOData());
            BaseIntrusivePtr<AbstractDataItemSet> set;
            EXPECT_TRUE(factory->getDataItemSet(setId, set));
            engine.state->setDataItemSet(set);
        }
        if (withService) {
            bltest::addDataSetService(engine.get());
        }
    }

    FormatState* state() const { return engine.formatState(); }

    void eingabe(const std::map<std::string, std::string>& variablen) {
        for (const auto& variable : variablen) {
            in->setStringVariable(variable.first, variable.second);
        }
    }

    void evaluate(FormatFixationExternalClass& fixation, const std::list<std::string>& args = {}) {
        fixation.evaluate(state(), args, in.get(), out.get());
    }

    // As readers other than substitution see it (no guards).
    std::string wert(const std::string& name) const {
        std::string value = UNSET;
        out->getStringVariable(name, value);
        return LiteralText::withoutGuards(value);
    }

    // All entries of out (string values; others marked).
    std::map<std::string, std::string> alle() const {
        std::map<std::string, std::string> result;
        BasicIterator<SimplyTypedMap::entry_info_t>* iterator = nullptr;
        out->getEntryInfoIterator(&iterator);
        BaseIntrusivePtr<BasicIterator<SimplyTypedMap::entry_info_t>> guard(iterator);
        while (iterator->hasNext()) {
            const SimplyTypedMap::entry_info_t info = iterator->getNext();
            result[info.first] = info.second == SimplyTypedMap::ENTRY_TYPE_STRING ? wert(info.first) : "<not a string>";
        }
        return result;
    }

    findertest::EngineState engine;
    BaseIntrusivePtr<SimplyTypedMap> in;
    BaseIntrusivePtr<SimplyTypedMap> out;
};

typedef std::map<std::string, std::string> texte_t;

// Stores each value under a key of the field id alone (form 1, Mzi 1).
inline void setzeFelder(vemo::data::VEmOSteuerFallBase& fall, const texte_t& felder) {
    for (const auto& feld : felder) {
        fall.setFeldWert(vemo::data::FeldSchluessel(feld.first), feld.second);
    }
}

// The value of name in texte, or UNSET.
inline std::string wertIn(const texte_t& texte, const std::string& name) {
    auto it = texte.find(name);
    return it == texte.end() ? std::string(UNSET) : it->second;
}

// What fixation F exports for the case and the input variables.
template <class F>
texte_t exporteVon(const vemo::data::VEmOSteuerFallBase& fall, const texte_t& eingabe = texte_t()) {
    FallLauf lauf(&fall);
    lauf.eingabe(eingabe);
    F fixation;
    lauf.evaluate(fixation);
    return lauf.alle();
}

// The entries of b that are missing in a or differ from it.
inline texte_t unterschiede(const texte_t& a, const texte_t& b) {
    texte_t result;
    for (const auto& entry : b) {
        auto it = a.find(entry.first);
        if (it == a.end() || it->second != entry.second) {
            result.insert(entry);
        }
    }
    return result;
}

// Number of records of that level whose message is exactly text.
inline size_t countExact(const vemo::logger::MemoryLogSink& sink, vemo::logger::Level level,
                         const std::string& text) {
    return vemo::test::countLines(sink, level, text);
}

// Number of records of that level written from source file datei whose
// message is exactly text.
inline size_t countExactFrom(const vemo::logger::MemoryLogSink& sink, vemo::logger::Level level,
                             const std::string& datei, const std::string& text) {
    size_t count = 0;
    for (const auto& record : sink.records()) {
        if (record.level == level && record.line.compare(0, datei.size() + 1, datei + ":") == 0 &&
            vemo::test::endsWithMessage(record, text)) {
            ++count;
        }
    }
    return count;
}

// Whether a trace line "ENTER: what" / "LEAVE: what" was written.
inline bool hasTrace(const vemo::logger::MemoryLogSink& sink, const std::string& kind, const std::string& what) {
    for (const auto& record : sink.records()) {
        if (record.level == vemo::logger::Level::Debug && record.line == kind + ": " + what) {
            return true;
        }
    }
    return false;
}

} // namespace kindtest
