// One output document: its name (the outline title), its elements in order,
// its bookmarks and its four margins (0 millimetres after construction).
//
// Contract: add appends without checking the pointer (the drawing layer skips
// null elements). addLesezeichen answers a bookmark owned by the document, or
// null for a null text or element. Not reference counted: owned by a
// DruckFile or by its creator.
#pragma once

#include "druck/DruckContainer.h"
#include "druck/DruckLesezeichen.h"
#include "druck/DruckPosition.h"

#include <string>
#include <vector>

class DruckDokument : public DruckContainer {
public:
    typedef std::vector<ZeigerHandler<DruckLesezeichen> > lesezeichen_t;

    explicit DruckDokument(const std::string& name);
    ~DruckDokument() override;

    bool add(DruckElement* element, bool owned) override;
    using DruckContainer::add;

    DruckLesezeichen* addLesezeichen(const char* text, const DruckElement* element);
    DruckLesezeichen* addLesezeichen(const DruckLesezeichen* parent, const char* text, const DruckElement* element);

    const std::string& getName() const { return m_name; }
    const lesezeichen_t& getLesezeichen() const { return m_lesezeichen; }

    const DruckPosition& getRandLinks() const { return m_randLinks; }
    const DruckPosition& getRandRechts() const { return m_randRechts; }
    const DruckPosition& getRandOben() const { return m_randOben; }
    const DruckPosition& getRandUnten() const { return m_randUnten; }
    void setRandLinks(const DruckPosition& rand) { m_randLinks = rand; }
    void setRandRechts(const DruckPosition& rand) { m_randRechts = rand; }
    void setRandOben(const DruckPosition& rand) { m_randOben = rand; }
    void setRandUnten(const DruckPosition& rand) { m_randUnten = rand; }

private:
    std::string m_name;
    lesezeichen_t m_lesezeichen;
    DruckPosition m_randLinks;
    DruckPosition m_randRechts;
    DruckPosition m_randOben;
    DruckPosition m_randUnten;
};
