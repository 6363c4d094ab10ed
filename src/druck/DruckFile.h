// The documents of one printout, in order.
//
// Contract: add(document, true) hands the document over; with false the
// caller keeps it alive while the file lives. Null documents are accepted
// and skipped by the drawing layer.
#pragma once

#include "druck/DruckDokument.h"
#include "druck/ZeigerHandler.h"

#include <vector>

class DruckFile {
public:
    typedef std::vector<ZeigerHandler<DruckDokument> > dokumente_t;

    DruckFile();
    DruckFile(const DruckFile&) = delete;
    DruckFile& operator=(const DruckFile&) = delete;
    virtual ~DruckFile();

    void add(DruckDokument* dokument, bool owned);

    const dokumente_t& getDokumente() const { return m_dokumente; }

private:
    dokumente_t m_dokumente;
};
