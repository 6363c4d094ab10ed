#include "formatting/FormatAbstractTemplateRenderer.h"

#include "description/xml/XDFeld.h"
#include "description/xml/XDVorlage.h"
#include "formatting/FormatEngineState.h"
#include "formatting/doubles/RecordingAttendant.h"
#include "formatting/doubles/TemplateDoubles.h"
#include "util/IllegalStateException.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using namespace doubles;

namespace {

class PlainRenderer : public FormatAbstractTemplateRenderer {
public:
    bool renderTemplate(BaseIntrusivePtr<template_t>, BaseIntrusivePtr<FormatEngineState>,
                        BaseIntrusivePtr<FormatAbstractFinder>) override {
        return true;
    }
};

class AnsweringFinder : public FormatAbstractFinder {
public:
    void init(XDConfig*) override {}
    XDVorlage* getFormat(FormatEngineState*, XDFormatable* element) override {
        asked.push_back(element->getFormat());
        return answer;
    }
    XDVorlage* getFormat(FormatEngineState*, std::string const&) override { return nullptr; }

    XDVorlage* answer = nullptr;
    std::list<std::string> asked;
};

class RendererTest : public ::testing::Test {
protected:
    RendererTest()
        : code("1"),
          state(new FormatEngineState(code)),
          renderer(new PlainRenderer()),
          finderImpl(new AnsweringFinder()),
          finder(finderImpl),
          groupFormat("vorlage"),
          ownFormat("vorlage"),
          withRef("feld"),
          withoutRef("feld") {
        XMLConfigObject::parameter_map_t attributes;
        attributes["vorlageRef"] = "V1";
        withRef.setParameters(attributes);
        withoutRef.setParameters(XMLConfigObject::parameter_map_t());
    }

    std::string code;
    BaseIntrusivePtr<FormatEngineState> state;
    BaseIntrusivePtr<PlainRenderer> renderer;
    AnsweringFinder* finderImpl;
    BaseIntrusivePtr<FormatAbstractFinder> finder;
    XDVorlage groupFormat;
    XDVorlage ownFormat;
    XDFeld withRef;
    XDFeld withoutRef;
};

TEST_F(RendererTest, OwnReferenceTakesTheFindersAnswerWithoutFallback) {
    StubTemplate templ(&withRef);
    state->formatStack.push_front(&groupFormat);

    finderImpl->answer = &ownFormat;
    EXPECT_EQ(&ownFormat, renderer->getFormatInfo(&templ, state.get(), finder, true));
    finderImpl->answer = nullptr;
    EXPECT_EQ(nullptr, renderer->getFormatInfo(&templ, state.get(), finder, true));
    EXPECT_EQ(std::list<std::string>({"V1", "V1"}), finderImpl->asked);
}

TEST_F(RendererTest, WithoutReferenceTheInnermostGroupFormatIsInherited) {
    StubTemplate templ(&withoutRef);
    EXPECT_EQ(nullptr, renderer->getFormatInfo(&templ, state.get(), finder, true));
    state->formatStack.push_front(&ownFormat);
    state->formatStack.push_front(&groupFormat);
    EXPECT_EQ(&groupFormat, renderer->getFormatInfo(&templ, state.get(), finder, true));
    EXPECT_EQ(nullptr, renderer->getFormatInfo(&templ, state.get(), finder, false));
    EXPECT_TRUE(finderImpl->asked.empty());
}

TEST_F(RendererTest, ReferenceOnANonFormattableElementIsRefused) {
    XDBase plain("block");
    ClaimingTemplate templ(&plain);
    try {
        renderer->getFormatInfo(&templ, state.get(), finder, true);
        FAIL();
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find(
                                         "Got format for template but no instance of XDFormatable found. Format id:V9"));
    }
}

TEST_F(RendererTest, AttendantListGrowsInOrderAndIsHandedOutAsACopy) {
    BaseIntrusivePtr<IteratorAttendant> a(new RecordingAttendant());
    BaseIntrusivePtr<IteratorAttendant> b(new RecordingAttendant());
    BaseIntrusivePtr<IteratorAttendant> none;
    renderer->addIteratorAttendant(a);
    renderer->addIteratorAttendant(none);
    renderer->addIteratorAttendant(b);
    renderer->addIteratorAttendant(a);

    std::list<BaseIntrusivePtr<IteratorAttendant> > taken;
    taken.push_back(none);
    renderer->getIteratorAttendants(taken);
    EXPECT_EQ((std::list<BaseIntrusivePtr<IteratorAttendant> >{a, b, a}), taken);
    EXPECT_EQ(5, a->getReferenceCount()); // own, twice listed, twice taken

    BaseIntrusivePtr<IteratorAttendant> c(new RecordingAttendant());
    renderer->addIteratorAttendant(c);
    EXPECT_EQ(3u, taken.size());

    renderer.reset();
    EXPECT_EQ(3, a->getReferenceCount());
    EXPECT_EQ(1, c->getReferenceCount());
}

} // namespace
