// An attendant that writes down every hook call as text, e.g. "beginPrintout I 3".
#pragma once

#include "data/DataField.h"
#include "formatting/attendant/IteratorAttendant.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"

#include <string>
#include <vector>

namespace doubles {

class RecordingAttendant : public IteratorAttendant {
public:
    void beginIteration(FormatState*, group_instance_t* i) override { note("beginIteration", i); }
    void endIteration(FormatState*, group_instance_t* i) override { note("endIteration", i); }
    void beginBlock(FormatState*, group_instance_t* i) override { note("beginBlock", i); }
    void endBlock(FormatState*, group_instance_t* i) override { note("endBlock", i); }
    void beginField(FormatState*, field_instance_t* i, DataField* f) override {
        note("beginField", i, f->getId());
        fields.push_back(f);
    }
    void endField(FormatState*, field_instance_t* i, DataField* f) override {
        note("endField", i, f->getId());
        fields.push_back(f);
    }
    void beginStaticField(FormatState*, instance_t* i) override { note("beginStaticField", i); }
    void endStaticField(FormatState*, instance_t* i) override { note("endStaticField", i); }
    void beginIndexedStaticField(FormatState*, instance_t* i) override { note("beginIndexedStaticField", i); }
    void endIndexedStaticField(FormatState*, instance_t* i) override { note("endIndexedStaticField", i); }
    void beginPrintout(FormatState*, group_instance_t* i, unsigned int n) override {
        note("beginPrintout", i, std::to_string(n));
    }
    void endPrintout(FormatState*, group_instance_t* i, unsigned int n) override {
        note("endPrintout", i, std::to_string(n));
    }
    void beginSubArea(FormatState*, group_instance_t* i, unsigned int n) override {
        note("beginSubArea", i, std::to_string(n));
    }
    void endSubArea(FormatState*, group_instance_t* i, unsigned int n) override {
        note("endSubArea", i, std::to_string(n));
    }
    void beginMultiBlock(FormatState*, group_instance_t* i, int n) override {
        note("beginMultiBlock", i, std::to_string(n));
    }
    void endMultiBlock(FormatState*, group_instance_t* i, int n) override {
        note("endMultiBlock", i, std::to_string(n));
    }
    void beginIndexedBlock(FormatState*, group_instance_t* i, index_key_t k) override {
        note("beginIndexedBlock", i, keyText(k));
    }
    void endIndexedBlock(FormatState*, group_instance_t* i, index_key_t k) override {
        note("endIndexedBlock", i, keyText(k));
    }
    void beginTrigger(FormatState*, group_instance_t* i) override { note("beginTrigger", i); }
    void endTrigger(FormatState*, group_instance_t* i) override { note("endTrigger", i); }
    void beginMehrfachangabe(FormatState*, group_instance_t* i) override { note("beginMehrfachangabe", i); }
    void endMehrfachangabe(FormatState*, group_instance_t* i) override { note("endMehrfachangabe", i); }

    std::string last() const { return calls.empty() ? "" : calls.back(); }

    std::vector<std::string> calls;
    std::vector<BaseIntrusivePtr<DataField> > fields; // kept, so the objects stay apart

private:
    static std::string keyText(const index_key_t& k) {
        return "type" + std::to_string(static_cast<int>(k.type)) + " i" + std::to_string(k.intValue) + " u" +
               std::to_string(k.unsignedValue) + " s'" + k.stringValue + "'";
    }
    void note(const std::string& hook, instance_t* instance, const std::string& extra = "") {
        calls.push_back(hook + " " + instance->id + (extra.empty() ? "" : " " + extra));
    }
};

} // namespace doubles
