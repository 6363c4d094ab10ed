#include "druck/DruckDokument.h"

DruckDokument::DruckDokument(const std::string& name) : m_name(name) {}

DruckDokument::~DruckDokument() {}

bool DruckDokument::add(DruckElement* element, bool owned) {
    anhaengen(element, owned);
    return true;
}

DruckLesezeichen* DruckDokument::addLesezeichen(const char* text, const DruckElement* element) {
    return addLesezeichen(nullptr, text, element);
}

DruckLesezeichen* DruckDokument::addLesezeichen(const DruckLesezeichen* parent, const char* text,
                                                const DruckElement* element) {
    if (text == nullptr || element == nullptr) {
        return nullptr;
    }
    DruckLesezeichen* lesezeichen = new DruckLesezeichen(text, element, parent);
    ZeigerHandler<DruckLesezeichen> handle(lesezeichen, true);
    m_lesezeichen.push_back(handle);
    return lesezeichen;
}
