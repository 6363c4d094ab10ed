// Working memory of one request's engine run.
//
// Contract: created per request (status 1, all stacks empty, no context) and
// held by BaseIntrusivePtr for the whole run; the format state it owns needs
// at least one such holder while it is used. The five lists are stacks whose
// top is the front (push = insert at front, pop = remove the front). The
// state owns its contexts, output nodes, data fields, attachments and data
// item set; formats and the page-description root are not owned. Context ids
// come from contextCounter and are never reused. Not copyable.
#pragma once

#include "formatting/FormatContext.h"
#include "util/BaseIntrusivePtr.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

class AbstractDataItemSet;
class DataField;
class FormatState;
class OutputNode;
class XDConfig;
class XDVorlage;

class FormatEngineState : public BaseObject {
public:
    explicit FormatEngineState(std::string& unterfallart);
    ~FormatEngineState() override;
    FormatEngineState(const FormatEngineState&) = delete;
    FormatEngineState& operator=(const FormatEngineState&) = delete;

    // out = the data item set (also when none); true when there is one.
    virtual bool getDataItemSet(BaseIntrusivePtr<AbstractDataItemSet>& out);
    // Stores set, releasing the previous one.
    virtual void setDataItemSet(BaseIntrusivePtr<AbstractDataItemSet>& set);

    // Opens a context named name with the next id and the current context as
    // parent, copying the parent's entries when inherit is set, and makes it
    // current.
    BaseIntrusivePtr<FormatContext> newAndPushContext(std::string name, bool inherit);
    // Closes the current context; nothing on an empty stack.
    void popContext();

    // Stores object under key, replacing (and releasing) an earlier one.
    void setAttachment(const std::string& key, BaseIntrusivePtr<BaseObject> object);
    // out = the object under key when it exists and is a T; otherwise out is
    // emptied. Returns whether out is set.
    template <class T>
    bool getAttachment(const std::string& key, BaseIntrusivePtr<T>& out) {
        std::map<std::string, BaseIntrusivePtr<BaseObject> >::iterator it = attachments.find(key);
        out = (it == attachments.end()) ? nullptr : dynamic_cast<T*>(it->second.get());
        return !out.isNull();
    }

    int status;
    std::string unterfallart;
    std::list<BaseIntrusivePtr<FormatContext> > contextStack;
    std::list<BaseIntrusivePtr<OutputNode> > outputNodes;
    std::list<BaseIntrusivePtr<DataField> > dataFieldStack;
    std::list<XDVorlage*> formatStack;
    std::map<std::string, BaseIntrusivePtr<BaseObject> > attachments;
    BaseIntrusivePtr<AbstractDataItemSet> dataItemSet;
    XDConfig* pageDescriptionRoot;
    FormatState* formatState;
    uint32_t contextCounter;
    std::list<bool> formatPushedStack;
    // Set by the renderer: a template rendered for a data item asked for a
    // variable that only an attendant publishes, and there was none.
    bool attendantVariableMissing;
};
