/*
 * Builds and destroys the state that an API shares with its running requests.
 */
#include "PrintAPIParts.h"

#include "formatting/FormatEngineFactory.h"
#include "reporting/observable/PrintStateObservable.h"

PrintAPIParts::PrintAPIParts(BaseIntrusivePtr<vemo::print::formatting::FormatEngineFactory>& factory)
    : engineFactory(factory), observable(new vemo::print::reporting::observable::PrintStateObservable()),
      apiAlive(true) {}

// Defined here because the header only forward-declares the counted classes.
PrintAPIParts::~PrintAPIParts() {}
