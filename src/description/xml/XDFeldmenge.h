// Tag class of "feldmenge": a set of field templates, one per id of the
// comma-separated string attribute "ids".
//
// Contract: created by the parser through allocate; read only after the parse
// (getIds builds its list on the first call and keeps it).
#pragma once

#include "description/xml/XDFeld.h"

#include <string>
#include <vector>

class XDFeldmenge : public XDFeld {
public:
    explicit XDFeldmenge(const std::string& tagName);
    ~XDFeldmenge() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    std::string getIdsText() const { return m_ids; }
    bool isIdsSet() const { return m_idsSet; }
    // The "ids" value split at "," (empty pieces dropped, blanks kept); a copy
    // of the list built on the first call.
    std::vector<std::string> getIds();

private:
    std::string m_ids;
    bool m_idsSet;
    std::vector<std::string> m_idList;
    bool m_idListBuilt;
};
