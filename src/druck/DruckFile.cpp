#include "druck/DruckFile.h"

DruckFile::DruckFile() {}

DruckFile::~DruckFile() {}

void DruckFile::add(DruckDokument* dokument, bool owned) {
    ZeigerHandler<DruckDokument> handle(dokument, owned);
    m_dokumente.push_back(handle);
}
