// Component base of template renderers: keeps the installed attendants,
// declares the rendering of the template tree and looks up a template's
// format through the finder.
//
// Contract: attendants are added while the engine is assembled and at the
// start of the dynamic stage; the list only grows, keeps installation order,
// never holds an empty pointer and may hold an attendant twice. A list taken
// with getIteratorAttendants is a copy (shared attendants). getFormatInfo
// returns a format of the parsed page description (not owned by the caller)
// or null. Created with count 0 and held by BaseIntrusivePtr.
#pragma once

#include "formatting/attendant/IteratorAttendant.h"
#include "formatting/finder/FormatAbstractFinder.h"
#include "formatting/templates/indexed/FormatAbstractRenderable.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "util/BaseIntrusivePtr.h"
#include "util/XMLConfigComponent.h"

#include <list>

class FormatEngineState;
class XDVorlage;

class FormatAbstractTemplateRenderer : public XMLConfigComponent {
public:
    typedef vemo::print::formatting::templates::indexed::FormatAbstractRenderable renderable_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateAbstract template_t;

    ~FormatAbstractTemplateRenderer() override;

    // Appends the attendant; an empty pointer is ignored.
    virtual void addIteratorAttendant(BaseIntrusivePtr<IteratorAttendant>& attendant);
    // Replaces the content of out by the attendants in installation order.
    virtual void getIteratorAttendants(std::list<BaseIntrusivePtr<IteratorAttendant> >& out);
    // Renders the tree below root for the run's state with the run's finder.
    virtual bool renderTemplate(BaseIntrusivePtr<template_t> root, BaseIntrusivePtr<FormatEngineState> state,
                                BaseIntrusivePtr<FormatAbstractFinder> finder) = 0;

    // The finder's format for a renderable with a format reference (no
    // fallback then); otherwise, when inherit is set, the format of the
    // innermost formatted group (front of the state's formatStack), or null.
    // Throws IllegalStateException when a renderable with a format reference
    // is built from an element that is not formattable.
    XDVorlage* getFormatInfo(renderable_t* renderable, FormatEngineState* state,
                             BaseIntrusivePtr<FormatAbstractFinder>& finder, bool inherit);

protected:
    std::list<BaseIntrusivePtr<IteratorAttendant> > attendants;
};
