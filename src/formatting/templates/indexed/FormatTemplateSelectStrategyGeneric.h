// Select strategy of generic templates ("vorlagentrigger" groups, made with
// instance type 2, the element's own id and evaluation type 2): a new
// instance on every call, rendered as a leaf (evaluation type 1) or as a
// group (2). Header only; T names the kind of template it serves.
//
// Contract: an evaluation type other than 1 or 2 throws
// IllegalArgumentException in createInstance and evaluate. Instances it made
// hold no data, so children that need data render nothing inside.
#pragma once

#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGeneric.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"
#include "util/IllegalArgumentException.h"
#include "util/PrintLog.h"

#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

template <class T>
class FormatTemplateSelectStrategyGeneric : public FormatTemplateSelectStrategy {
public:
    enum evaluation_type_t : uint32_t { EVALUATION_TYPE_LEAF = 1, EVALUATION_TYPE_GROUP = 2 };

    FormatTemplateSelectStrategyGeneric(FormatTemplateInstanceAbstract::instance_type_t type, const std::string& instanceId,
                                        uint32_t evaluation)
        : instanceType(type), id(instanceId), evaluationType(evaluation) {}
    ~FormatTemplateSelectStrategyGeneric() override {}

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext>&, BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override {
        return createInstance(out);
    }
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext>, BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override {
        return createInstance(out);
    }
    bool evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                  BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) override {
        switch (evaluationType) {
        case EVALUATION_TYPE_LEAF:
            if (instance) {
                return evaluation->evaluateInstance(state, context, instance);
            }
            break;
        case EVALUATION_TYPE_GROUP:
            if (dynamic_cast<FormatTemplateInstanceGroupAbstract*>(instance.get()) != nullptr) {
                return evaluation->evaluateGroupInstance(state, context, instance);
            }
            break;
        default:
            throwUnsupported();
        }
        VEMOPRINT_LOG_ERROR(1024, "Instanze mit ID=%s ist keine generische Instanz- wird ignoriert",
                            FormatTemplateSelectStrategy_templateId(associatedTemplate).c_str());
        return false;
    }

    bool createInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
        switch (evaluationType) {
        case EVALUATION_TYPE_GROUP: out = new FormatTemplateInstanceMap(id, associatedTemplate); break;
        case EVALUATION_TYPE_LEAF: out = new FormatTemplateInstanceGeneric(instanceType, id, associatedTemplate); break;
        default: throwUnsupported();
        }
        return true;
    }

    FormatTemplateInstanceAbstract::instance_type_t getInstanceType() const { return instanceType; }
    const std::string& getInstanceId() const { return id; }
    uint32_t getEvaluationType() const { return evaluationType; }

private:
    [[noreturn]] void throwUnsupported() const {
        throw IllegalArgumentException(
            vemo::util::getFormattedString(256, "Nicht unterstuetzte Evaluation-Typ: %u", evaluationType), __FILE__,
            __LINE__);
    }

    FormatTemplateInstanceAbstract::instance_type_t instanceType;
    std::string id;
    uint32_t evaluationType;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
