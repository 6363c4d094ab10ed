// Node of the output tree built by the engine, the fixations and the renderer.
//
// Contract: made with a context and a type, without children, start node or
// format. A node owns its children and shares its context; the start node and
// the format (owned by the parsed page description) are plain pointers.
// Producers append to `children` directly. The format can be set and read on
// FIXATION_NODE and COMPLEX nodes only, the start node set on
// CONTAINER_END_NODE only; anything else throws IllegalStateException.
// getOrderedSequenceOfChildren must be called on a node held by a
// BaseIntrusivePtr (the sequence shares it).
#pragma once

#include "output/OutputContext.h"
#include "util/BaseIntrusivePtr.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <list>
#include <ostream>
#include <vector>

class XDVorlage;

class OutputNode : public BaseObject {
public:
    enum node_type_t : int32_t {
        FIXATION_NODE = 1,
        COMPLEX = 2,
        CONTAINER_BEGIN_NODE = 3,
        CONTAINER_END_NODE = 4
    };
    typedef std::vector<BaseIntrusivePtr<OutputNode> > node_sequence_t;

    OutputNode(BaseIntrusivePtr<OutputContext> context, int32_t type);
    ~OutputNode() override;

    std::ostream& dump(std::ostream& out) const override;

    void setFormatInfo(XDVorlage* format);
    XDVorlage* getFormatInfo() const;
    void setStartNode(OutputNode* node);
    // out = a new sequence: depth-first pre-order, each node followed after
    // its subtree by a new end node (type 4) that shares its context.
    void getOrderedSequenceOfChildren(boost::shared_ptr<node_sequence_t>& out);
    // One line per node of the subtree, indented by level.
    void printDebugOutput(std::ostream* out, int level) const;

    BaseIntrusivePtr<OutputContext> context;
    std::list<BaseIntrusivePtr<OutputNode> > children;
    OutputNode* startNode;
    XDVorlage* formatInfo;
    int32_t type;
};
