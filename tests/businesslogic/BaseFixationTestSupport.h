// A stand-in case whose accessors can differ from what it stores, and a run
// of BaseFixation over it.
#pragma once

#include "businesslogic/BaseFixation.h"
#include "businesslogic/BusinessLogicTestSupport.h"

#include <vemo/data/VEmOErklSteuerFall.h>

#include <string>

namespace bltest {

// Answers getUnterfallart apart from the stored kind when told, and counts
// the Versandart queries.
class TestSteuerFall : public vemo::data::VEmOErklSteuerFall {
public:
    vemo::data::Unterfallart getUnterfallart() const override {
        return hatAccessorUfa ? accessorUfa : VEmOErklSteuerFall::getUnterfallart();
    }
    int getVersandart() const override {
        ++versandartAbfragen;
        return VEmOErklSteuerFall::getVersandart();
    }
    void setAccessorUnterfallart(const vemo::data::Unterfallart& ufa) {
        accessorUfa = ufa;
        hatAccessorUfa = true;
    }

    mutable int versandartAbfragen = 0;

private:
    bool hatAccessorUfa = false;
    vemo::data::Unterfallart accessorUfa;
};

typedef FixationCall<vemo::print::businesslogic::BaseFixation> BaseFixationRun;

} // namespace bltest
