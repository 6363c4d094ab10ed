/*
 * Implements the tree node and turns a tree into a flat sequence without recursion. The setters
 * and getFormatInfo check the node type before they touch a field, while code in this class may
 * read the fields directly. makeEndNode supplies the closing markers that
 * getOrderedSequenceOfChildren places by means of a work queue; dump and printDebugOutput instead
 * descend recursively through the children.
 */
#include "output/OutputNode.h"

#include "description/xml/XDVorlage.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

#include <deque>

OutputNode::OutputNode(BaseIntrusivePtr<OutputContext> nodeContext, int32_t nodeType)
    : context(nodeContext), startNode(nullptr), formatInfo(nullptr), type(nodeType) {}

OutputNode::~OutputNode() {}

void OutputNode::setFormatInfo(XDVorlage* format) {
    if (type != FIXATION_NODE && type != COMPLEX) {
        throw IllegalStateException("Unable to set format info for non-COMPLEX type node", __FILE__, __LINE__);
    }
    formatInfo = format;
}

XDVorlage* OutputNode::getFormatInfo() const {
    if (type != FIXATION_NODE && type != COMPLEX) {
        throw IllegalStateException("Unable to return format info for non-COMPLEX type node", __FILE__, __LINE__);
    }
    return formatInfo;
}

void OutputNode::setStartNode(OutputNode* node) {
    if (type != CONTAINER_END_NODE) {
        throw IllegalStateException("Unable to set start node for a node being not of type CONTAINER_END_NODE",
                                    __FILE__, __LINE__);
    }
    startNode = node;
}

namespace {

// The end node points back to its start node by plain pointer, so that pointer is valid only while
// the tree or the sequence still holds the start node.
BaseIntrusivePtr<OutputNode> makeEndNode(OutputNode* node) {
    BaseIntrusivePtr<OutputNode> end(new OutputNode(node->context, OutputNode::CONTAINER_END_NODE));
    end->setStartNode(node);
    return end;
}

} // namespace

void OutputNode::getOrderedSequenceOfChildren(boost::shared_ptr<node_sequence_t>& out) {
    VEMOPRINT_TRACE_ENTER("OutputNode::getOrderedSequenceOfChildren");
    // The sequence takes a counted reference to this node. If nobody else held one, releasing the
    // sequence would drop the last reference and delete the node.
    if (getReferenceCount() <= 0) {
        throw IllegalStateException("OutputNode wird von keinem Zeiger gehalten - Abbruch", __FILE__, __LINE__);
    }
    boost::shared_ptr<node_sequence_t> sequence(new node_sequence_t());
    sequence->push_back(BaseIntrusivePtr<OutputNode>(this));

    std::deque<BaseIntrusivePtr<OutputNode> > work(children.begin(), children.end());
    // Example: this node R has children A and C, and A has child B. The queue starts as A, C, end
    // R; taking A makes it B, end A, C, end R. The result is R, A, B, end B, end A, C, end C, end
    // R.
    work.push_back(makeEndNode(this));
    while (!work.empty()) {
        BaseIntrusivePtr<OutputNode> node = work.front();
        work.pop_front();
        // Null children are skipped and get no end node either.
        if (!node) {
            continue;
        }
        sequence->push_back(node);
        // End nodes are not expanded; otherwise each would queue a further end node and the loop
        // would not finish.
        if (node->type == CONTAINER_END_NODE) {
            continue;
        }
        // The end node goes to the front first, so that the children inserted next stand before
        // it.
        work.push_front(makeEndNode(node.get()));
        work.insert(work.begin(), node->children.begin(), node->children.end());
    }
    out = sequence;
    VEMOPRINT_TRACE_LEAVE("OutputNode::getOrderedSequenceOfChildren");
}

std::ostream& OutputNode::dump(std::ostream& out) const {
    dumpHeader(out, "OutputNode ");
    out << "Node type: " << type;
    if (type == COMPLEX && formatInfo != nullptr) {
        out << "FormatInfo: >>" << formatInfo->getId() << "<<";
    }
    out << std::endl << "OutputContext: >>";
    if (context) {
        context->dump(out);
    }
    out << "<<" << std::endl << "Dump of children >>" << std::endl;
    for (std::list<BaseIntrusivePtr<OutputNode> >::const_iterator it = children.begin(); it != children.end(); ++it) {
        if (*it) {
            (*it)->dump(out);
        }
    }
    out << std::endl << "<<End of Children DUMp" << std::endl;
    return out;
}

void OutputNode::printDebugOutput(std::ostream* out, int level) const {
    if (out == nullptr) {
        return;
    }
    if (level == 0) {
        *out << std::string(57, '-') << std::endl;
    }
    for (int i = 0; i < level; ++i) {
        *out << "|   ";
    }
    const char* typeName = "?";
    if (type == COMPLEX) {
        typeName = "COMPLEX";
    } else if (type == CONTAINER_BEGIN_NODE) {
        typeName = "CONTAINER_BEGIN_NODE";
    }
    *out << "Node: " << type << "[" << typeName << "]" << std::endl;
    for (std::list<BaseIntrusivePtr<OutputNode> >::const_iterator it = children.begin(); it != children.end(); ++it) {
        if (*it) {
            (*it)->printDebugOutput(out, level + 1);
        }
    }
}
